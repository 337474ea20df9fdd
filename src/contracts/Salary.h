#pragma once
// One day's pay rule: pay per correct verdict and per arrest, the fine per wrong verdict beyond the day's
// allowance, and that allowance. The warning letter shows the fine; the day's result pays the rest.

#include "engine/reflect/Reflectable.h"

namespace vk {

class Salary {
    VK_REFLECTABLE;

public:
    Salary() = default;
    Salary(int dayNumber, int salaryValuePerVerification, int penaltyValuePerVerification,
           int validWrongVerification)
        : _dayNumber(dayNumber),
          _salaryValuePerVerification(salaryValuePerVerification),
          _penaltyValuePerVerification(penaltyValuePerVerification),
          _validWrongVerification(validWrongVerification) {}

    int DayNumber() const { return _dayNumber; }
    int SalaryValuePerVerification() const { return _salaryValuePerVerification; }
    int PenaltyValuePerVerification() const { return _penaltyValuePerVerification; }
    int ValidWrongVerification() const { return _validWrongVerification; }

private:
    int _dayNumber = 0;
    int _salaryValuePerVerification = 0;
    int _penaltyValuePerVerification = 0;
    int _validWrongVerification = 0;
};

}  // namespace vk
