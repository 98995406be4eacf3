// A source that clang-format would change: the check must name it.
int Twice(int x){return 2*x;}
