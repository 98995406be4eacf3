#pragma once
// A formatted source: the check must leave it out of its list.

int Twice(int x);
