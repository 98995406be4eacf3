#pragma once
// An inline variable whose type is given by an expression in parentheses.
inline decltype(1.0) Scale = 1.0;
