#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace BubbleShooter {

/// Rows of equal length.
using Table = std::vector<std::vector<int>>;

namespace MyUtilities {

/// One row for each non-empty line of tab-separated integers. A field that is no integer gives -1 and a
/// missing one 0; a line with the wrong number of fields is logged.
Table ParseText(std::string_view text, int arrayLength);
/// The same for a text resource.
Table ParseFile(const std::string& filename, int arrayLength);

}  // namespace MyUtilities
}  // namespace BubbleShooter
