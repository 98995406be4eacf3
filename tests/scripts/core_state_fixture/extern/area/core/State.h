#pragma once
// A variable defined in some source file and changeable from all.
extern int Counter;
