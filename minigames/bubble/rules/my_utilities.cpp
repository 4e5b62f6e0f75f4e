/*
 * Parses tab-separated integers into rows of a fixed length, however many fields a line has.
 */
#include "minigames/bubble/rules/my_utilities.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/split.h"
#include "engine/device/resources.h"

namespace BubbleShooter::MyUtilities {
namespace {

constexpr int kNotANumber = -1;

int ParseField(std::string_view field) {
    std::istringstream stream{std::string(field)};
    int value = 0;
    char rest = 0;
    // The second read finds anything but white space after the number, so 12 is accepted, while
    // 12a and 1.5 give kNotANumber.
    return stream >> value && !(stream >> rest) ? value : kNotANumber;
}

}  // namespace

Table ParseText(std::string_view text, int arrayLength) {
    const auto columns = static_cast<size_t>(arrayLength);
    Table table;
    for (const std::string_view line : engine::Split(text, "\r\n")) {
        if (line.empty()) continue;
        // The row starts as zeros and the loop below stops at the shorter length, so missing
        // fields stay 0 and surplus ones are dropped.
        std::vector<int>& row = table.emplace_back(columns, 0);
        const std::vector<std::string_view> fields = engine::Split(line, "\t");
        if (fields.size() != columns) engine::Log::Info("Misforned input on line {}", table.size());
        for (size_t i = 0; i < std::min(fields.size(), columns); ++i) row[i] = ParseField(fields[i]);
    }
    return table;
}

Table ParseFile(const std::string& filename, int arrayLength) {
    return ParseText(engine::Resources::ReadText(filename).value_or(""), arrayLength);
}

}  // namespace BubbleShooter::MyUtilities
