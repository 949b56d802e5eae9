// One description per command (addressing, operation, data items in field order with
// their repeats, masks and constants). The command builders and the command item sets
// are both made from it, so the two cannot drift apart.
#pragma once

#include <array>
#include <cstdint>

#include "core/item_ids.h"

struct DataItemDescription {
    std::int32_t kind;      // 1 reference to a variable, 0 constant
    std::int32_t variable;  // item id of the variable (references)
    std::int32_t mask;      // 0 the whole value, else the bits of the byte it takes
    int constant;           // value of a constant data item
};

struct CommandDescription {
    std::int32_t operation = 0;  // 2 read, 3 write
    std::int32_t block = 0;      // item id of the BLOCK item of a block-relative command, else 0
    std::int32_t slot = -1;      // slot of a slot command, else -1
    std::int32_t index = 0;      // relative (block) or absolute (slot) index
    const DataItemDescription* items = nullptr;
    std::int32_t itemCount = 0;
};

namespace command_descriptions {
#define DD_COMMAND_READ 2
#define DD_COMMAND_WRITE 3
#define REF(variable) DataItemDescription{1, ID_##variable, 0, 0}
#define REF_MASKED(variable, mask) DataItemDescription{1, ID_##variable, mask, 0}
#define CONSTANT(value) DataItemDescription{0, 0, 0, value}
#define COMMAND(name, operation, address, ...) inline constexpr DataItemDescription kItems_##name[] = {__VA_ARGS__};
#include "itemsets/command_rows.h"
#undef COMMAND

constexpr std::array<CommandDescription, kTableSize> MakeTable() {
    std::array<CommandDescription, kTableSize> table{};
#define AT_BLOCK(block, index) ID_##block, -1, index
#define AT_SLOT(slot, index) 0, slot, index
#define COMMAND(name, operation, address, ...)                                                   \
    table[ID_##name] = CommandDescription{DD_COMMAND_##operation, address, kItems_##name,         \
                                          static_cast<std::int32_t>(std::size(kItems_##name))};
#include "itemsets/command_rows.h"
#undef COMMAND
#undef AT_BLOCK
#undef AT_SLOT
    return table;
}
#undef REF
#undef REF_MASKED
#undef CONSTANT
#undef DD_COMMAND_READ
#undef DD_COMMAND_WRITE
}  // namespace command_descriptions

// The description of command `id` (operation 0 for an id that is not a command).
inline constexpr std::array<CommandDescription, kTableSize> kCommandDescriptions = command_descriptions::MakeTable();
