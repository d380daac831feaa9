#pragma once

#include "core/Wire.h"

namespace table {

/// Decodes the record that a table's handler takes, and calls the handler if the record is sound.
template <class Table, class Record>
void deliver(wire::Reader in, Table& table, void (Table::*handler)(const Record&))
{
    if (const auto record = Record::decode(in))
        (table.*handler)(*record);
}

} // namespace table
