"""embed_files.py OUTPUT ROOT FILE...: writes the definition of PublicFile (public_files.h)."""

import sys
from pathlib import Path

output, root, *files = map(Path, sys.argv[1:])
lines = [
    '#include "services/backend/public_files.h"',
    "std::optional<std::string_view> services::backend::PublicFile(std::string_view path) {",
]
for file in files:
    content = file.read_bytes()
    literal = "".join(f"\\{byte:o}" for byte in content)
    lines.append(f'    if (path == "/{file.relative_to(root)}") return std::string_view("{literal}", {len(content)});')
lines += ["    return std::nullopt;", "}", ""]
output.write_text("\n".join(lines))
