// Tables of cases that differ from one record in a member or two: each case
// names its base and only what it changes, so a reader sees at once what the
// case is about.
#pragma once

#include <initializer_list>

#include "scheme_data.h"

template <class Record> struct MemberValue {
    double Record::*member;
    double value;
};

// `base` with the members named set to their values, in the order given.
template <class Record> constexpr Record changed(Record base, std::initializer_list<MemberValue<Record>> changes)
{
    for (const MemberValue<Record>& c : changes) base.*c.member = c.value;
    return base;
}
