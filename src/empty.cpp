// Object libraries must not be empty; layers that have no sources yet still build.
