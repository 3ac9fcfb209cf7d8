#!/usr/bin/env python3
"""Marks every call that the calculator's code makes in a linked WebAssembly module, so that a
report can name the call that failed without reading the engine's call stack.

    mark_call_sites.py MODULE.wasm

The calculator's functions are those whose names carry the tag [abi:vez_calculator_code] in the
module's name section. Before each call instruction in those functions the module is given
`i32.const PLACE; global.set $vez_call_site`, where PLACE is the place just after that call
counted from the start of the calculator's code (the functions' bodies one after the other, in
the module's order), as a return address would be. The global is new, exported as
"vez_call_site", and holds 0 until the calculator's first call. The name section, needed only
to find the functions, is dropped. The module is rewritten in place.
"""

import os
import sys

TAG = "[abi:vez_calculator_code]"
EXPORT_NAME = "vez_call_site"
I32, MUTABLE = 0x7F, 0x01
GLOBAL_SET, I32_CONST, END = 0x24, 0x41, 0x0B
CALL, CALL_INDIRECT = 0x10, 0x11
SECTION_IMPORT, SECTION_GLOBAL, SECTION_EXPORT, SECTION_CODE = 2, 6, 7, 10
EXPORT_GLOBAL = 3


class ModuleError(Exception):
    pass


def unsigned(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        out.append(byte | (0x80 if value else 0))
        if not value:
            return bytes(out)


def signed(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        done = (value == 0 and not byte & 0x40) or (value == -1 and byte & 0x40)
        out.append(byte | (0 if done else 0x80))
        if done:
            return bytes(out)


class Reader:
    def __init__(self, data, position=0):
        self.data = data
        self.position = position

    def byte(self):
        if self.position >= len(self.data):
            raise ModuleError("the module ends in the middle of an item")
        value = self.data[self.position]
        self.position += 1
        return value

    def unsigned(self):
        return self._number(signed=False)

    def signed(self):
        return self._number(signed=True)

    def _number(self, signed):
        """A number of 7 bits a byte, lowest first; a signed one takes its sign from the last
        byte's top bit."""
        value, shift = 0, 0
        while True:
            byte = self.byte()
            value |= (byte & 0x7F) << shift
            shift += 7
            if not byte & 0x80:
                return value - (1 << shift) if signed and byte & 0x40 else value

    def skip(self, count):
        self.position += count

    def name(self):
        length = self.unsigned()
        text = self.data[self.position:self.position + length].decode()
        self.position += length
        return text


def sections(data):
    """(id, start of payload, end of payload) of each section."""
    if data[:8] != b"\0asm\x01\0\0\0":
        raise ModuleError("not a WebAssembly module of version 1")
    reader, found = Reader(data, 8), []
    while reader.position < len(data):
        kind = reader.byte()
        size = reader.unsigned()
        found.append((kind, reader.position, reader.position + size))
        reader.skip(size)
    return found


def imported_counts(data, start):
    """The numbers of imported functions and globals."""
    reader = Reader(data, start)
    functions = globals_ = 0
    for _ in range(reader.unsigned()):
        reader.name()
        reader.name()
        kind = reader.byte()
        if kind == 0:
            reader.unsigned()
            functions += 1
        elif kind == 1:
            reader.byte()
            limits(reader)
        elif kind == 2:
            limits(reader)
        elif kind == 3:
            reader.skip(2)
            globals_ += 1
        elif kind == 4:
            reader.byte()
            reader.unsigned()
        else:
            raise ModuleError(f"import of unknown kind {kind}")
    return functions, globals_


def limits(reader):
    flags = reader.byte()
    reader.unsigned()
    if flags & 1:
        reader.unsigned()


def function_names(data, start, end):
    """Function index -> name, from the name section's function names."""
    reader = Reader(data, start)
    if reader.name() != "name":
        return None
    names = {}
    while reader.position < end:
        kind = reader.byte()
        size = reader.unsigned()
        if kind == 1:
            inner = Reader(data, reader.position)
            for _ in range(inner.unsigned()):
                index = inner.unsigned()
                names[index] = inner.name()
        reader.skip(size)
    return names


BLOCK_TYPES = {0x40, 0x7F, 0x7E, 0x7D, 0x7C, 0x7B, 0x70, 0x6F}
NO_IMMEDIATE = ({0x00, 0x01, 0x05, 0x0B, 0x0F, 0x19, 0x1A, 0x1B, 0xD1} |
                set(range(0x45, 0xC5)))
ONE_INDEX = {0x07, 0x08, 0x09, 0x0C, 0x0D, 0x10, 0x12, 0x18, 0x20, 0x21, 0x22, 0x23, 0x24,
             0x25, 0x26, 0xD2}


def skip_immediates(reader, opcode):
    """Steps over the immediates of one instruction."""
    if opcode in NO_IMMEDIATE:
        return
    if opcode in ONE_INDEX:
        reader.unsigned()
    elif opcode in (0x02, 0x03, 0x04, 0x06):
        if reader.data[reader.position] in BLOCK_TYPES:
            reader.skip(1)
        else:
            reader.signed()
    elif opcode in (0x11, 0x13):
        reader.unsigned()
        reader.unsigned()
    elif opcode == 0x0E:
        for _ in range(reader.unsigned() + 1):
            reader.unsigned()
    elif opcode == 0x1C:
        reader.skip(reader.unsigned())
    elif 0x28 <= opcode <= 0x3E:
        reader.unsigned()
        reader.unsigned()
    elif opcode in (0x3F, 0x40, 0xD0):
        reader.skip(1)
    elif opcode == 0x41:
        reader.signed()
    elif opcode == 0x42:
        reader.signed()
    elif opcode == 0x43:
        reader.skip(4)
    elif opcode == 0x44:
        reader.skip(8)
    elif opcode == 0xFC:
        sub = reader.unsigned()
        if sub <= 7:
            pass
        elif sub == 8:
            reader.unsigned()
            reader.skip(1)
        elif sub in (9, 13, 15, 16, 17):
            reader.unsigned()
        elif sub == 10:
            reader.skip(2)
        elif sub == 11:
            reader.skip(1)
        elif sub in (12, 14):
            reader.unsigned()
            reader.unsigned()
        else:
            raise ModuleError(f"unknown instruction 0xFC {sub}")
    else:
        raise ModuleError(f"unknown instruction 0x{opcode:02X}")


def marked_body(body, global_index, start_place):
    """The function body with each call marked; returns it and the number of calls."""
    reader = Reader(body)
    for _ in range(reader.unsigned()):
        reader.unsigned()
        reader.byte()
    out = bytearray(body[:reader.position])
    calls = 0
    while reader.position < len(body):
        at = reader.position
        opcode = reader.byte()
        skip_immediates(reader, opcode)
        if opcode in (CALL, CALL_INDIRECT):
            place = start_place + reader.position
            out += bytes([I32_CONST]) + signed(place) + bytes([GLOBAL_SET]) + unsigned(
                global_index)
            calls += 1
        out += body[at:reader.position]
    if body[-1] != END:
        raise ModuleError("a function body that does not end with end")
    return bytes(out), calls


def section(kind, payload):
    return bytes([kind]) + unsigned(len(payload)) + payload


def with_count_added(data, start, end, entry):
    """A vector section's payload with one entry more at its end."""
    reader = Reader(data, start)
    count = reader.unsigned()
    return unsigned(count + 1) + data[reader.position:end] + entry


def mark(data):
    found = sections(data)
    by_kind = {}
    for kind, start, end in found:
        by_kind.setdefault(kind, (start, end))
    names = None
    for kind, start, end in found:
        if kind == 0:
            names = function_names(data, start, end) or names
    if names is None:
        raise ModuleError("the module has no function names: link it with --profiling-funcs")
    for needed in (SECTION_GLOBAL, SECTION_EXPORT, SECTION_CODE):
        if needed not in by_kind:
            raise ModuleError(f"the module has no section {needed}")
    imported_functions, imported_globals = (
        imported_counts(data, by_kind[SECTION_IMPORT][0]) if SECTION_IMPORT in by_kind else (0, 0))
    global_start, global_end = by_kind[SECTION_GLOBAL]
    global_index = imported_globals + Reader(data, global_start).unsigned()

    code_start, code_end = by_kind[SECTION_CODE]
    reader = Reader(data, code_start)
    bodies = []
    for _ in range(reader.unsigned()):
        size = reader.unsigned()
        bodies.append(data[reader.position:reader.position + size])
        reader.skip(size)
    place, marked, seen = 0, [], 0
    for i, body in enumerate(bodies):
        name = names.get(imported_functions + i, "")
        if TAG in name:
            seen += 1
            body, calls = marked_body(body, global_index, place)
            if calls == 0:
                raise ModuleError(f"{name} makes no call")
            place += len(bodies[i])
        marked.append(body)
    if seen == 0:
        raise ModuleError(f"no function's name carries {TAG}")
    if place > 0xFFFFF:
        raise ModuleError("the calculator's code is larger than its segments can name")

    code = unsigned(len(marked)) + b"".join(unsigned(len(b)) + b for b in marked)
    new_global = bytes([I32, MUTABLE, I32_CONST]) + signed(0) + bytes([END])
    name = EXPORT_NAME.encode()
    new_export = unsigned(len(name)) + name + bytes([EXPORT_GLOBAL]) + unsigned(global_index)
    out = bytearray(data[:8])
    for kind, start, end in found:
        if kind == SECTION_GLOBAL and start == global_start:
            out += section(kind, with_count_added(data, start, end, new_global))
        elif kind == SECTION_EXPORT:
            out += section(kind, with_count_added(data, start, end, new_export))
        elif kind == SECTION_CODE:
            out += section(kind, code)
        elif kind == 0 and Reader(data, start).name() == "name":
            continue
        else:
            out += section(kind, data[start:end])
    return bytes(out)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: mark_call_sites.py MODULE.wasm")
    module = sys.argv[1]
    with open(module, "rb") as file:
        data = file.read()
    try:
        marked = mark(data)
    except ModuleError as error:
        sys.exit(f"mark_call_sites: {module}: {error}")
    with open(module + ".marked", "wb") as file:
        file.write(marked)
    os.replace(module + ".marked", module)


if __name__ == "__main__":
    main()
