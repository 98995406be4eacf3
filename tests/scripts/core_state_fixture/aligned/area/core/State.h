#pragma once
// An inline variable behind an alignment specifier.
alignas(8) inline double Scale = 1.0;
