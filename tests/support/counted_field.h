// The installed scheme's field evaluations counted while a CountedField
// lives: its temperature slot is routed through a counter of this thread
// and given back on leaving.
#pragma once

#include "heatsource.h"

class CountedField {
public:
    CountedField() : kept_(current_model.temperature)
    {
        field() = kept_;
        count() = 0;
        current_model.temperature = counting;
    }
    ~CountedField() { current_model.temperature = kept_; }
    CountedField(const CountedField&) = delete;
    CountedField& operator=(const CountedField&) = delete;

    long evaluations() const { return count(); }

private:
    static double (*&field())(double, double, double)
    {
        thread_local double (*f)(double, double, double) = nullptr;
        return f;
    }
    static long& count()
    {
        thread_local long n = 0;
        return n;
    }
    static double counting(double x, double y, double z)
    {
        ++count();
        return field()(x, y, z);
    }

    double (*kept_)(double, double, double);
};
