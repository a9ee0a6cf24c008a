#!/usr/bin/env python3
"""Fails when files of the platform include each other in a loop.

A header and the source of the same name are one module: caret.cpp that includes
message_queue.h while message_queue.cpp includes caret.h is a loop, though no header includes
itself. The headers of the programming interface (win16.h and all it includes) stand for
themselves, not for the sources of their name: the platform is built on them as programs are,
and what one declares is made in many places. Prints each loop and the includes that close it.
Usage: include_cycles_check.py PLATFORM_DIRECTORY
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def includes(root, path):
    for written in INCLUDE.findall(path.read_text(errors="replace")):
        for base in (path.parent, root):
            target = base / written
            if target.is_file():
                yield target.resolve()
                break


def interface(root):
    """win16.h and every header it reaches."""
    reached, todo = set(), [(root / "win16.h").resolve()]
    while todo:
        header = todo.pop()
        if header not in reached:
            reached.add(header)
            todo.extend(includes(root, header))
    return reached


def modules(root):
    root = root.resolve()
    public = interface(root)

    def node(path):
        relative = path.relative_to(root)
        return relative.as_posix() if path in public else relative.with_suffix("").as_posix()

    graph = {}
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        path = path.resolve()
        edges = graph.setdefault(node(path), set())
        edges.update(node(target) for target in includes(root, path))
        edges.discard(node(path))
    return graph


def loops(graph):
    """The strongly connected parts of more than one module (Tarjan's algorithm, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    for start in graph:
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    parent = work[-1][0]
                    low[parent] = min(low[parent], low[node])
                if low[node] == index[node]:
                    part = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        part.append(member)
                        if member == node:
                            break
                    if len(part) > 1:
                        found.append(sorted(part))
            elif child not in graph:
                continue
            elif child not in index:
                index[child] = low[child] = len(index)
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(graph[child]))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("platform", type=pathlib.Path)
    arguments = parser.parse_args()
    graph = modules(arguments.platform)
    found = loops(graph)
    for part in found:
        members = set(part)
        print("files that include each other in a loop:", file=sys.stderr)
        for module in part:
            for target in sorted(graph[module] & members):
                print(f"  {module} -> {target}", file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
