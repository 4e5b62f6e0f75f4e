#include "minigames/bubble/rules/my_utilities.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/device/resources.h"

namespace BubbleShooter::MyUtilities {
namespace {

constexpr int kNotANumber = -1;

/// Empty pieces are kept.
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

int ParseField(std::string_view field) {
    std::istringstream stream{std::string(field)};
    int value = 0;
    char rest = 0;
    return stream >> value && !(stream >> rest) ? value : kNotANumber;
}

}  // namespace

Table ParseText(std::string_view text, int arrayLength) {
    const auto columns = static_cast<size_t>(arrayLength);
    Table table;
    for (const std::string_view line : SplitAtAny(text, "\r\n")) {
        if (line.empty()) continue;
        std::vector<int>& row = table.emplace_back(columns, 0);
        const std::vector<std::string_view> fields = SplitAtAny(line, "\t");
        if (fields.size() != columns) engine::Log::Info("Misforned input on line {}", table.size());
        for (size_t i = 0; i < std::min(fields.size(), columns); ++i) row[i] = ParseField(fields[i]);
    }
    return table;
}

Table ParseFile(const std::string& filename, int arrayLength) {
    return ParseText(engine::Resources::ReadText(filename).value_or(""), arrayLength);
}

}  // namespace BubbleShooter::MyUtilities
