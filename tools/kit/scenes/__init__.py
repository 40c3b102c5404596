"""The scenes and prefabs the kit writes, each module with generate(out)."""
