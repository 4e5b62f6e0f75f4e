#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {
namespace {

/// Never destroyed, so that static objects may be Tracked whatever the order in which they end.
template <class Slot>
struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free;
    int lastInstanceId = 0;

    static Table& Get() {
        static auto* table = new Table;
        return *table;
    }
};

}  // namespace

Tracked::Slot* Tracked::slots = nullptr;

Tracked::Tracked() {
    auto& table = Table<Slot>::Get();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        slots = table.slots.data();
    }
    const std::uint32_t index = table.free.back();
    table.free.pop_back();
    slots[index].target = this;
    handle_ = {index, slots[index].generation};
    instanceId_ = ++table.lastInstanceId;
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!handle_.Resolve()) return;
    Slot& slot = slots[handle_.index];
    slot.target = nullptr;
    // A slot whose generations are used up stays out of service, so no old handle ever comes back to life.
    if (++slot.generation != 0) Table<Slot>::Get().free.push_back(handle_.index);
}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("Used an empty reference to " + SimpleTypeName(type));
}

}  // namespace engine
