"""One module per department, each with generate(out) writing its levels."""
