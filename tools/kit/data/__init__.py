"""The authored game data."""
