// How an answer was given. The values are fixed, so a stored answer keeps
// its meaning.
#pragma once

// The plus and minus buttons, a typed course, or a step of a whole chain.
enum class AnswerMode { Buttons = 0, Typed = 1, Chain = 2 };
