#pragma once

#include "tavlocore/Core.h"

namespace example {

/// While it lives, the core answers inside each call and never fails: what is done then, the shopper did before the
/// screen opened.
class InstantAnswers {
public:
    InstantAnswers() { tavlo::setAnswerPace({}); }
    InstantAnswers(const InstantAnswers&) = delete;
    InstantAnswers& operator=(const InstantAnswers&) = delete;
    ~InstantAnswers() { tavlo::setAnswerPace(pace_); }

private:
    tavlo::AnswerPace pace_ = tavlo::answerPace();
};

} // namespace example
