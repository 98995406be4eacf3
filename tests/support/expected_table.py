"""The table of a test file that an expected-values script fills, read back and compared with what
the script computes, so that the two cannot drift apart.

A table is the C++ initialiser that follows a marker such as "kCases[] = {": one braced row per
case, each opening with the case's name as a string literal, then numbers in a fixed order (the
braces between them only group). A number of the table agrees with the script's when the two
differ by less than two units of the last digit the script prints.
"""

import math
import re

_NUMBER = re.compile(r"[-+]?(?:\d+\.\d*|\.\d+|\d+)(?:[eE][-+]?\d+)?")
_NAME = re.compile(r'\{\s*"((?:[^"\\]|\\.)*)"')


def table_text(source, marker):
    """The initialiser after `marker` up to its closing brace."""
    start = source.find(marker)
    if start < 0:
        raise ValueError(f'no table after "{marker}"')
    i = source.index("{", start + len(marker) - 1)
    depth = 0
    for j in range(i, len(source)):
        if source[j] == "{":
            depth += 1
        elif source[j] == "}":
            depth -= 1
            if depth == 0:
                return source[i + 1:j]
    raise ValueError(f'the table after "{marker}" does not close')


def _strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    return re.sub(r"//[^\n]*", " ", text)


def read_rows(source, marker):
    """[(name, [numbers])] of the table's rows, in order. Numbers are the literals after the name;
    identifiers that hold digits (such as a function's name) do not count."""
    text = _strip_comments(table_text(source, marker))
    starts = list(_NAME.finditer(text))
    rows = []
    for k, m in enumerate(starts):
        end = starts[k + 1].start() if k + 1 < len(starts) else len(text)
        body = re.sub(r"(?<![\d.])[A-Za-z_][A-Za-z_0-9]*", " ", text[m.end():end])
        rows.append((m.group(1), [float(x) for x in _NUMBER.findall(body)]))
    return rows


def agree(table, computed, digits):
    """Whether the table's number is the computed one printed with `digits` significant digits,
    give or take one unit of the last of them."""
    if computed == 0.0 or table == 0.0:
        return table == computed
    unit = 10.0 ** (math.floor(math.log10(abs(computed))) - digits + 1)
    return abs(table - computed) < 2 * unit


def differences(rows, expected, digits):
    """Messages for every way the table `rows` differs from `expected`, [(name, [(label, value)])]."""
    out = []
    if [name for name, _ in rows] != [name for name, _ in expected]:
        out.append("the cases differ: the test has %s, the script computes %s"
                   % ([n for n, _ in rows], [n for n, _ in expected]))
        return out
    for (name, numbers), (_, values) in zip(rows, expected):
        if len(numbers) != len(values):
            out.append(f"{name}: the test has {len(numbers)} numbers, the script {len(values)}")
            continue
        for x, (label, v) in zip(numbers, values):
            if not agree(x, v, digits):
                out.append(f"{name}, {label}: the test has {x!r}, the script computes "
                           f"{v:.{digits}g}")
    return out


def check(path, marker, expected, digits):
    """Compares the table of the test file at `path` with `expected`; prints the outcome and
    returns the exit code (0 when they agree)."""
    with open(path, encoding="utf-8") as f:
        rows = read_rows(f.read(), marker)
    problems = differences(rows, expected, digits)
    for p in problems:
        print(f"{path}: {p}")
    if problems:
        print(f"{len(problems)} difference(s) between the test's table and the script")
        return 1
    count = sum(len(values) for _, values in expected)
    print(f"{path}: all {count} numbers of {len(expected)} cases agree with the script")
    return 0
