#!/usr/bin/env python3
"""Fails when a file of a core/ folder keeps state that the program can change, beyond the list of
state that must be process-wide.

    core_state.py ROOT [--allowed LIST]

Every header and source file below ROOT in a core/ folder is read (build trees and the checks' own
fixtures are not sources). State is a variable that outlives a call and is neither const nor
constexpr:
  - a variable at namespace scope, in a named or an anonymous namespace, whether inline, static,
    extern or plain (a pointer counts unless the pointer itself is const; a reference does not);
  - a static data member of a class, in the class or as a definition outside it;
  - a static local variable of a function, a member function or a lambda;
  - a thread_local variable wherever it stands.
LIST names, one a line, the state that must be process-wide, each with its reason:
    <file below ROOT> <name>: <reason>
A listed variable passes; an entry that names no such variable fails, so that the list stays true.

The check reads C++ as tokens, after comments, literals' contents and preprocessor lines are taken
out, and follows namespaces, classes, function bodies and initialisers by their braces. A
declarator followed by parentheses is a function when what the parentheses hold can be a parameter
list, and a variable when it holds an expression (a literal, an operator, a call or a constant's
kName), which is how the compiler tells them apart.
"""

import os
import re
import sys

TOKEN = re.compile(
    r"""(?P<ws>\s+)
      | (?P<raw>R"(?P<delim>[^()\\\s]{0,16})\((?:.|\n)*?\)(?P=delim)")
      | (?P<string>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
      | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)+')
      | (?P<number>\.?[0-9](?:[eEpP][+-]|'[0-9A-Za-z]|[0-9A-Za-z_.])*)
      | (?P<name>[A-Za-z_][A-Za-z_0-9]*)
      | (?P<punct>::|->\*?|\.\.\.|\.\*|<<=|>>=|<=>|<<|&&|\|\||[-+*/%^&|=!<>]=|\+\+|--|.)
    """,
    re.VERBOSE,
)

# Keywords after which a parenthesised group belongs to the declaration's specifiers.
SPECIFIER_GROUPS = {
    "decltype", "alignas", "_Alignas", "__attribute__", "__declspec", "typeof", "__typeof__",
    "sizeof", "alignof", "noexcept", "throw", "requires", "explicit",
}
FUNDAMENTAL = {
    "void", "bool", "char", "char8_t", "char16_t", "char32_t", "wchar_t", "short", "int", "long",
    "signed", "unsigned", "float", "double", "auto", "const", "volatile", "struct", "class",
    "enum", "union", "typename",
}
NOT_DECLARATIONS = {
    "using", "typedef", "friend", "static_assert", "namespace", "return", "concept", "template",
    "asm", "goto", "break", "continue", "case", "default", "if", "else", "for", "while", "do",
    "switch", "try", "catch", "throw", "delete", "new",
}
# Tokens that only an expression holds (before a default argument's "=").
EXPRESSION_PUNCT = {
    "+", "-", "/", "%", "^", "|", "!", "~", "?", ".", "->", "==", "!=", "<=", ">=", "<=>", "||",
    "++", "--", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<", ">>", "<<=", ">>=", "{",
}
CONSTANT_NAME = re.compile(r"^k[A-Z0-9]")


class Token:
    __slots__ = ("kind", "text", "start", "end")

    def __init__(self, kind, text, start, end):
        self.kind, self.text, self.start, self.end = kind, text, start, end

    def __repr__(self):
        return self.text


def strip_preprocessor(text):
    """Blanks comments and preprocessor lines, keeping every other character in its place."""
    out = list(text)
    i, n, line_start = 0, len(text), True
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out[i:j] = " " * (j - i)
            i = j
            continue
        if text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out[i:j] = [ch if ch == "\n" else " " for ch in text[i:j]]
            i = j
            continue
        if c == '"' or (c == "'" and not (i > 0 and (text[i - 1].isalnum()))):
            match = re.compile(r'R"([^()\\\s]{0,16})\((?:.|\n)*?\)\1"').match(text, i - 1) \
                if c == '"' and i > 0 and text[i - 1] == "R" else None
            if match:
                i = match.end()
                continue
            quote = c
            j = i + 1
            while j < n and text[j] != quote and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            line_start = False
            continue
        if c == "#" and line_start:
            j = i
            while j < n and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out[i:j] = [ch if ch == "\n" else " " for ch in text[i:j]]
            i = j
            continue
        if c == "\n":
            line_start = True
        elif not c.isspace():
            line_start = False
        i += 1
    return "".join(out)


def tokens_of(text):
    code = strip_preprocessor(text)
    result = []
    for match in TOKEN.finditer(code):
        kind = match.lastgroup
        if kind == "ws":
            continue
        if kind in ("raw", "string", "char", "number"):
            kind = "literal"
        result.append(Token(kind, match.group(), match.start(), match.end()))
    return result


OPEN = {"(": ")", "[": "]", "{": "}"}


def skip_group(toks, i):
    """The index after the group of brackets that opens at toks[i]."""
    depth = 0
    while i < len(toks):
        t = toks[i].text
        if t in OPEN:
            depth += 1
        elif t in (")", "]", "}"):
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def skip_angles(toks, i):
    """The index after the template arguments that open with the '<' at toks[i]."""
    depth = 0
    while i < len(toks):
        t = toks[i].text
        if t in OPEN:
            i = skip_group(toks, i)
            continue
        if t == "<":
            depth += 1
        elif t == ">":
            depth -= 1
        elif t == ">>":
            depth -= 2
        elif t in (";", "{", "}"):
            return i
        i += 1
        if depth <= 0:
            return i
    return i


def drop_prefix(toks):
    """The declaration without attributes, alignment, access labels and template headers."""
    i = 0
    while i < len(toks):
        t = toks[i].text
        if t == "[" and i + 1 < len(toks) and toks[i + 1].text == "[":
            i = skip_group(toks, i)
        elif t in ("alignas", "_Alignas", "__attribute__", "__declspec") and i + 1 < len(toks) \
                and toks[i + 1].text == "(":
            i = skip_group(toks, i + 1)
        elif t in ("public", "private", "protected") and i + 1 < len(toks) \
                and toks[i + 1].text == ":":
            i += 2
        elif t == "template" and i + 1 < len(toks) and toks[i + 1].text == "<":
            i = skip_angles(toks, i + 1)
        elif t == "export":
            i += 1
        else:
            break
    return toks[i:]


def plain_parts(toks):
    """Splits the contents of a parenthesised group at its top-level commas."""
    parts, current, i = [], [], 0
    while i < len(toks):
        t = toks[i]
        if t.text in OPEN:
            end = skip_group(toks, i)
            current.extend(toks[i:end])
            i = end
            continue
        if t.text == "<" and current and current[-1].kind == "name" \
                and current[-1].text not in FUNDAMENTAL:
            end = skip_angles(toks, i)
            current.extend(toks[i:end])
            i = end
            continue
        if t.text == ",":
            parts.append(current)
            current = []
        else:
            current.append(t)
        i += 1
    parts.append(current)
    return parts


def is_name_chain(toks):
    """Whether the tokens are one name, maybe qualified: a, ::a, a::b."""
    if toks and toks[0].text == "::":
        toks = toks[1:]
    return len(toks) % 2 == 1 and all(
        t.kind == "name" if k % 2 == 0 else t.text == "::" for k, t in enumerate(toks))


def is_expression(part):
    """Whether one comma-separated piece of a parenthesised group is an expression rather than a
    parameter declaration."""
    if not part:
        return False
    # A default argument may hold anything: what decides is the part before it.
    head, i = [], 0
    while i < len(part):
        t = part[i].text
        if t == "=":
            break
        if t == "<" and head and head[-1].kind == "name":
            i = skip_angles(part, i)
            continue
        if t == "[":
            i = skip_group(part, i)
            continue
        head.append(part[i])
        i += 1
    if not head:
        return True
    if head[0].text in ("true", "false", "nullptr", "this", "*", "&", "::", "(", "[", "{") \
            and not (head[0].text == "::" and len(head) > 1 and head[1].kind == "name"):
        return True
    for index, t in enumerate(head):
        if t.kind == "literal" or t.text in EXPRESSION_PUNCT:
            return True
        if t.text in ("sizeof", "alignof", "static_cast", "reinterpret_cast", "const_cast",
                      "dynamic_cast", "new"):
            return True
        # A call: a name followed by an argument list, at the start of the part.
        if t.text == "(" and index > 0 and is_name_chain(head[:index]) \
                and head[index - 1].text not in SPECIFIER_GROUPS | FUNDAMENTAL:
            return True
    # One name, maybe qualified: a type makes a parameter, the project's constants are named kName.
    return is_name_chain(head) and head[-1].text not in FUNDAMENTAL \
        and bool(CONSTANT_NAME.match(head[-1].text))


class Declarator:
    """What a declaration declares: kind ('variable', 'function', 'type', 'none'), its name, the
    tokens before its name (the specifiers and pointer marks) and the index after the name."""

    def __init__(self, kind, name="", before=(), qualified=False):
        self.kind, self.name, self.before, self.qualified = kind, name, list(before), qualified


def read_declarator(toks):
    toks = drop_prefix(toks)
    if not toks:
        return Declarator("none")
    first = toks[0].text
    if first in NOT_DECLARATIONS or first.startswith("static_assert"):
        return Declarator("none")
    if first == "extern" and len(toks) > 1 and toks[1].text == "template":
        return Declarator("none")
    i, before = 0, []
    while i < len(toks):
        t = toks[i]
        text = t.text
        if text in ("class", "struct", "union", "enum"):
            # A type's head; its body is marked by "{}" or the whole of it. What follows the body
            # declares; a name after the head's name declares with the type as a specifier.
            j = i + 1
            if j < len(toks) and toks[j].text in ("class", "struct"):
                j += 1  # enum class
            if j < len(toks) and toks[j].kind == "name" and toks[j].text != "final":
                j += 1
                while j + 1 < len(toks) and toks[j].text == "::" and toks[j + 1].kind == "name":
                    j += 2
                if j < len(toks) and toks[j].text == "<":
                    j = skip_angles(toks, j)
            if j < len(toks) and toks[j].text == "final":
                j += 1
            rest = toks[j:]
            if not rest:
                return Declarator("type")
            if rest[0].text in ("{", ":"):
                opening = [k for k, x in enumerate(rest) if x.text == "{"]
                if not opening:
                    return Declarator("type")
                after = rest[skip_group(rest, opening[0]):]
                if not after:
                    return Declarator("type")
                inner = read_declarator(toks[i:i + 1] + [Token("name", "_", 0, 0)] + after)
                inner.before = before + toks[i:j] + inner.before[2:]
                return inner
            before.extend(toks[i:j])
            i = j
            continue
        if text == "operator":
            return Declarator("function", "operator", before)
        if text in SPECIFIER_GROUPS and i + 1 < len(toks) and toks[i + 1].text == "(":
            end = skip_group(toks, i + 1)
            before.extend(toks[i:end])
            i = end
            continue
        if text == "[" and i + 1 < len(toks) and toks[i + 1].text == "[":
            i = skip_group(toks, i)
            continue
        if text == "<" and before and before[-1].kind == "name":
            end = skip_angles(toks, i)
            before.extend(toks[i:end])
            i = end
            continue
        if text == "(":
            inside = toks[i + 1:skip_group(toks, i) - 1]
            if inside and (inside[0].text in ("*", "&", "&&", "^")
                           or (inside[0].kind == "name" and any(x.text == "::*" or x.text == "*"
                                                                for x in inside[:4])
                               and "::" in [x.text for x in inside[:4]])):
                # A pointer to a function or an array: (*name)(...).
                names = [x for x in inside if x.kind == "name"]
                name = names[-1].text if names else ""
                after = toks[skip_group(toks, i):]
                if after and after[0].text == "(" and names and inside[-1].kind != "name":
                    return Declarator("function", name, before + inside)
                return Declarator("variable", name, before + inside)
            if not before or before[-1].kind != "name" and before[-1].text != "~":
                return Declarator("none")
            name_index = len(before) - 1
            qualified = name_index > 0 and before[name_index - 1].text == "::"
            name = before[name_index].text
            parts = plain_parts(inside)
            if any(is_expression(p) for p in parts):
                return Declarator("variable", name, before[:name_index], qualified)
            return Declarator("function", name, before[:name_index], qualified)
        if text == "[" and before and before[-1].text in ("auto", "&", "&&"):
            # A structured binding: auto [a, b] = ...
            names = [x for x in toks[i:skip_group(toks, i)] if x.kind == "name"]
            return Declarator("variable", names[0].text if names else "", before)
        if text in ("=", "{", ";", ",", "[", ":"):
            if text == ":" and not before:
                return Declarator("none")
            names = [index for index, x in enumerate(before) if x.kind == "name"]
            if not names or len(before) < 2:
                return Declarator("none")
            name_index = names[-1]
            qualified = name_index > 0 and before[name_index - 1].text == "::"
            return Declarator("variable", before[name_index].text, before[:name_index],
                              qualified)
        before.append(t)
        i += 1
    names = [index for index, x in enumerate(before) if x.kind == "name"]
    if len(before) < 2 or not names:
        return Declarator("none")
    name_index = names[-1]
    qualified = name_index > 0 and before[name_index - 1].text == "::"
    return Declarator("variable", before[name_index].text, before[:name_index], qualified)


def words(before):
    """The specifiers' words outside template arguments and specifier groups."""
    out, i = [], 0
    while i < len(before):
        t = before[i]
        if t.text == "<" and out and before[i - 1].kind == "name":
            i = skip_angles(before, i)
            continue
        if t.text == "(":
            i = skip_group(before, i)
            continue
        out.append(t.text)
        i += 1
    return out


def is_constant(d):
    w = words(d.before)
    if "constexpr" in w or "constinit" in w and "const" in w:
        return True
    if "*" in w:
        return "const" in w[len(w) - 1 - w[::-1].index("*"):]
    if "&" in w or "&&" in w:
        return True  # a reference cannot be pointed elsewhere; what it refers to is declared
    return "const" in w


class Finding:
    def __init__(self, path, line, text, form, name):
        self.path, self.line, self.text, self.form, self.name = path, line, text, form, name


class Scanner:
    def __init__(self, path, text):
        self.path, self.text = path, text
        self.toks = tokens_of(text)
        self.found = []

    def note(self, toks, form, name):
        start, end = toks[0].start, toks[-1].end
        shown = " ".join(self.text[start:end].split())
        line = self.text.count("\n", 0, start) + 1
        self.found.append(Finding(self.path, line, shown, form, name))

    def judge(self, toks, scope):
        d = read_declarator(toks)
        if d.kind != "variable" or is_constant(d):
            return
        w = words(d.before)
        if "typedef" in w or "using" in w or "friend" in w:
            return
        if "thread_local" in w:
            form = "thread-local variable"
        elif scope == "function":
            if "static" not in w:
                return
            form = "static local variable"
        elif scope == "class":
            if "static" not in w:
                return
            form = "static data member"
        elif d.qualified:
            form = "static data member"
        elif "extern" in w:
            form = "extern variable"
        else:
            form = "namespace-scope variable"
        self.note(drop_prefix(toks), form, d.name)

    def scan(self):
        self.scope(0, "namespace")
        return self.found

    def body(self, i):
        """Reads a function body or any braced group from the '{' at toks[i]; the index after it.
        Every declaration in it that starts with static or thread_local is judged."""
        toks = self.toks
        i += 1
        statement = []
        while i < len(toks):
            t = toks[i].text
            if t == "}":
                return i + 1
            if t == ";":
                self.local(statement)
                statement = []
                i += 1
                continue
            if t == "{":
                d = read_declarator(statement) if self.starts_local(statement) else None
                if d is not None and d.kind == "variable" and not self.opens_class(statement):
                    # A braced initialiser of the variable: it ends at the ';'.
                    end = skip_group(toks, i)
                    self.body(i)
                    statement.extend(toks[i:end])
                    i = end
                    continue
                if self.opens_class(statement):
                    # A local class; with static before it, a variable of it follows.
                    end = self.scope(i + 1, "class")
                    statement = statement + [toks[i], toks[end - 1]] \
                        if self.starts_local(statement) else []
                    i = end
                    continue
                i = self.body(i)
                if not self.starts_local(statement):
                    statement = []
                continue
            statement.append(toks[i])
            if t == ":" and not self.starts_local(statement):
                statement = []  # after a label or a case
            i += 1
        return i

    @staticmethod
    def starts_local(statement):
        w = [t.text for t in drop_prefix(statement)[:3]]
        return "static" in w or "thread_local" in w

    @staticmethod
    def opens_class(statement):
        w = [t.text for t in drop_prefix(statement)]
        if not w:
            return False
        k = 0
        while k < len(w) and w[k] in ("static", "thread_local", "inline", "const", "constexpr"):
            k += 1
        return k < len(w) and w[k] in ("class", "struct", "union", "enum") and "=" not in w \
            and "(" not in w

    def local(self, statement):
        if self.starts_local(statement):
            self.judge(statement, "function")

    def scope(self, i, kind):
        """Reads the declarations of a namespace or a class from toks[i] to its closing brace;
        the index after it."""
        toks = self.toks
        pending = []
        while i < len(toks):
            t = toks[i].text
            if t == "}":
                return i + 1
            if t == ";":
                if pending:
                    self.judge(pending, kind)
                pending = []
                i += 1
                continue
            if t in ("(", "["):
                end = skip_group(toks, i)
                self.lambdas(i, end)
                pending.extend(toks[i:end])
                i = end
                continue
            if t == "<" and self.in_template_head(pending):
                end = skip_angles(toks, i)
                pending.extend(toks[i:end])
                i = end
                continue
            if t != "{":
                pending.append(toks[i])
                i += 1
                continue
            i = self.brace(i, pending, kind)
            if i < 0:
                i = -i
                pending = []
        return i

    def lambdas(self, start, end):
        """Reads the braced groups inside brackets (lambdas in a default argument or an
        initialiser) as bodies."""
        k = start + 1
        while k < end - 1:
            if self.toks[k].text == "{":
                k = self.body(k)
            else:
                k += 1

    @staticmethod
    def in_template_head(pending):
        return bool(pending) and pending[-1].text == "template"

    def brace(self, i, pending, kind):
        """Handles the '{' at toks[i] after the declaration's start `pending`: the index where to
        go on, negative when the declaration ended with the group."""
        toks = self.toks
        head = drop_prefix(pending)
        w = [t.text for t in head]
        if not head or (w[0] == "namespace" or (w[0] == "inline" and w[1:2] == ["namespace"])
                        or (w[0] == "extern" and len(head) == 2
                            and head[1].kind == "literal")):
            return -self.scope(i + 1, "namespace")
        if "=" in w:
            end = skip_group(toks, i)
            self.body(i)
            pending.extend(toks[i:end])
            return end
        if w[0] in ("enum",) or (len(w) > 1 and w[0] in ("enum",)):
            end = skip_group(toks, i)
            pending.append(Token("punct", "{", toks[i].start, toks[i].end))
            pending.append(Token("punct", "}", toks[end - 1].start, toks[end - 1].end))
            return end
        if self.opens_type(head):
            end = self.scope(i + 1, "class")
            pending.append(Token("punct", "{", toks[i].start, toks[i].end))
            pending.append(Token("punct", "}", toks[end - 1].start, toks[end - 1].end))
            return end
        d = read_declarator(pending + [toks[i]])
        if d.kind == "variable":
            # A braced initialiser, which may hold lambdas.
            end = skip_group(toks, i)
            self.body(i)
            pending.extend(toks[i:end])
            return end
        if d.kind == "function" and self.in_member_initialisers(head, toks[i - 1]):
            end = skip_group(toks, i)
            self.body(i)
            pending.extend(toks[i:end])
            return end
        # A function body (or what the check cannot place, read the same way).
        return -self.body(i)

    @staticmethod
    def opens_type(head):
        """Whether a '{' after `head` opens a class's body: the head is the class key, maybe a
        name, "final" and a base clause."""
        k = 0
        while k < len(head) and head[k].text in ("typedef", "static", "inline", "const",
                                                 "constexpr", "thread_local", "extern"):
            k += 1
        if k >= len(head) or head[k].text not in ("class", "struct", "union"):
            return False
        j = k + 1
        while j < len(head) and (head[j].kind == "name" or head[j].text in ("::", "<")):
            j = skip_angles(head, j) if head[j].text == "<" else j + 1
        return j == len(head) or head[j].text == ":"

    @staticmethod
    def in_member_initialisers(head, previous):
        """Whether a '{' after a constructor's head belongs to a member's initialiser (a{x})."""
        depth, colon = 0, False
        for t in head:
            if t.text in ("(", "["):
                depth += 1
            elif t.text in (")", "]"):
                depth -= 1
            elif t.text == ":" and depth == 0:
                colon = True
        return colon and (previous.kind == "name" or previous.text == ">")


def core_files(root):
    result = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        rel = "" if rel == "." else rel
        dirs[:] = sorted(d for d in dirs if not (
            rel == "" and (d.startswith("build") or d.startswith(".") or d == "tests")))
        parts = rel.split(os.sep)
        if "core" not in parts or parts[0] == "tests":
            continue
        for f in sorted(files):
            if f.endswith((".h", ".hpp", ".cpp", ".cc")):
                result.append(os.path.join(rel, f))
    return result


def read_allowed(path):
    allowed = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            match = re.match(r"^(\S+)\s+([A-Za-z_][A-Za-z_0-9:]*):\s*(\S.*)$", line)
            if not match:
                sys.exit(f"{path}:{number}: not '<file> <name>: <reason>': {line}")
            allowed[(match.group(1), match.group(2))] = False
    return allowed


def main(argv):
    args = argv[1:]
    allowed_path = None
    if "--allowed" in args:
        k = args.index("--allowed")
        allowed_path = args[k + 1]
        del args[k:k + 2]
    if len(args) != 1:
        sys.exit(__doc__)
    root = args[0]
    allowed = read_allowed(allowed_path) if allowed_path else {}
    files = core_files(root)
    found = []
    for rel in files:
        with open(os.path.join(root, rel), encoding="utf-8") as f:
            text = f.read()
        for finding in Scanner(rel.replace(os.sep, "/"), text).scan():
            key = (finding.path, finding.name)
            if key in allowed:
                allowed[key] = True
            else:
                found.append(finding)
    failed = False
    if found:
        failed = True
        print(f"core files keep state the program can change, not in the list of process-wide "
              f"state ({len(found)}):")
        for f in found:
            print(f"  {f.path}:{f.line}: {f.text} ({f.form})")
    stale = [key for key, seen in allowed.items() if not seen]
    if stale:
        failed = True
        print(f"the list of process-wide state names what the core files do not keep "
              f"({len(stale)}):")
        for path, name in stale:
            print(f"  {path} {name}")
    if failed:
        return 1
    print(f"{len(files)} core files keep no state but the {len(allowed)} listed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
