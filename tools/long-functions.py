#!/usr/bin/env python3
"""Lists the functions of the program's libraries longer than a limit (80
lines unless given), counted from the signature's first line to the closing
brace, and fails when there is one: a long function either gets split or
says in its comment why it is not. Usage: tools/long-functions.py [LIMIT [FOLDER...]]"""
import re, sys, pathlib

def strip(text):
    # Comments and literals blanked out, the lines kept where they were.
    out = []; i = 0; n = len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i); j = n if j < 0 else j
            out.append(' ' * (j - i)); i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2); j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j])); i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(]*)\(', text[i:])
            end = text.find(')' + m.group(1) + '"', i)
            j = end + len(m.group(1)) + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j])); i = j
        elif c in '"\'':
            # A digit separator (1'000) opens no character literal.
            if c == "'" and i > 0 and text[i-1].isalnum() and text[i+1:i+2].isalnum() and not text[i-1:i+1] in ("u'", "U'", "L'"):
                out.append(' '); i += 1; continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == '\\' else 1
            out.append(c + ' ' * (j - i - 1) + c); i = j + 1
        else:
            out.append(c); i += 1
    return ''.join(out)

def functions(path):
    text = strip(path.read_text())
    lines = text.split('\n')
    depth = 0          # braces that are not namespaces or classes
    stack = []         # kinds of open braces
    start = None       # line where the current top-level statement began
    for ln, line in enumerate(lines, 1):
        for k, c in enumerate(line):
            if not c.isspace() and start is None and all(s != 'f' for s in stack):
                start = ln
            if c == '{':
                if any(s == 'f' for s in stack):
                    stack.append('b')
                    continue
                before = ' '.join(lines[start - 1:ln - 1] + [line[:k]]) if start else ''
                if re.search(r'\b(namespace|class|struct|enum|union)\b[^()]*$', before) or re.search(r'=\s*$', before) or re.search(r'\bextern\s*$', before):
                    stack.append('n'); start = None
                elif ')' in before or re.search(r'\boperator\b', before):
                    stack.append('f'); fstart = start
                else:
                    stack.append('b')
            elif c == '}':
                kind = stack.pop() if stack else 'n'
                if kind == 'f' and all(s != 'f' for s in stack):
                    yield fstart, ln, ' '.join(lines[fstart - 1].split())
                    start = None
                elif kind == 'n':
                    start = None
            elif c == ';' and all(s != 'f' for s in stack) and (not stack or stack[-1] != 'b'):
                start = None

limit = int(sys.argv[1]) if len(sys.argv) > 1 else 80
roots = sys.argv[2:] or ['app', 'analysis', 'data', 'drawing']
found = False
for root in roots:
    for path in sorted(pathlib.Path(root).rglob('*')):
        if path.suffix not in ('.cpp', '.h'):
            continue
        for first, last, head in functions(path):
            length = last - first + 1
            if length > limit:
                print(f'{path}:{first}: {length} lines: {head}')
                found = True
sys.exit(1 if found else 0)
