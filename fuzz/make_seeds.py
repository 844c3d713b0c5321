#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora into fuzz/corpus/<target>/ (run from anywhere).

Each seed is small: the table targets repeat their input up to a table's length, so a seed of
one record's stride becomes a file of identical records. Rerunning rewrites the same files and
leaves alone the inputs kept from fuzzing runs (those that once broke an invariant).
"""
import pathlib
import io
import struct
import zipfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent / "corpus"

PLAYER_STRIDE = 228
PLAYER_SPAN_FROM_NAME = 50
PLAYER_FIRST_SPAN = 32
TEAM_STRIDE = 1388
TEAM_FIRST_NAME = 80
SHORT_STRIDE = 1244
SHORT_FIRST = 1448


def write(target, name, data):
    folder = ROOT / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(bytes(data))


def player_span(name=b"Luka Modri\xe6", shirt=b"MODRIC", foot=1, abilities=None, special=0, penalty=40,
                long_throw=5, position=113):
    """One 228-byte record span, N - 50 .. N + 177."""
    span = bytearray(PLAYER_STRIDE)
    at = lambda d: d + PLAYER_SPAN_FROM_NAME
    span[0:4] = struct.pack("<i", 1042)
    span[at(0):at(0) + len(name)] = name
    span[at(46):at(46) + len(shirt)] = shirt
    span[at(64)] = 2
    span[at(66)] = foot
    span[at(67)] = position
    for i, b in enumerate(abilities or [75 + (i % 20) for i in range(26)]):
        span[at(72) + i] = b
    span[at(98)], span[at(99)] = 0xAA, 0x55
    span[at(100)] = special
    span[at(101)] = penalty
    span[at(102)] = long_throw
    span[at(110)] = 30
    span[at(111)] = 75
    span[at(112):at(118)] = struct.pack("<Hhh", 0xD81A, 42, 42)
    span[at(168)] = 40
    return span


def repeating(first_offset, stride, record):
    """A body of one stride that, repeated from offset 0, puts `record` at first_offset + k * stride."""
    body = bytearray(stride)
    for i, b in enumerate(record):
        body[(first_offset + i) % stride] = b
    return body


def player_table():
    record = player_span()
    write("player_table", "short_file", b"\x00" + bytes(record[:40]))
    for mode, name in ((1, "one_byte_short"), (2, "exact_length"), (3 + 4 * 5, "longer")):
        write("player_table", name, bytes([mode]) + repeating(PLAYER_FIRST_SPAN, PLAYER_STRIDE, record))
    full_names = player_span(name=bytes(range(0xC0, 0xC0 + 46)), shirt=b"ABCDEFGHIJKLMNOP")
    write("player_table", "names_without_zero", b"\x02" + repeating(PLAYER_FIRST_SPAN, PLAYER_STRIDE, full_names))
    write("player_table", "short_period", b"\x02" + b"\x81\x00Ab\x98\xff")


def player_record():
    extra = bytes(range(7, 7 + 120))
    write("player_record", "plain", player_span() + extra)
    write("player_record", "short_span", player_span()[:100])
    flagged = [128 + 60, 227, 99, 100, 127, 128, 255, 0] + [50] * 18
    write("player_record", "flags_and_odd_bytes",
          player_span(name=b"\x81\x83\x88\x90\x98" + b"x" * 41, shirt=b"\x00trailing", foot=20,
                      abilities=flagged, special=0x80 | 0x40 | 0x15, penalty=62, long_throw=110,
                      position=200) + extra[::-1])
    stopper_only_in_rating = [75] * 13 + [200] + [75] * 12
    write("player_record", "stopper_in_rating", player_span(abilities=stopper_only_in_rating, special=0x40,
                                                            penalty=104, long_throw=133) + extra)


def team_record(name=b"Dinamo Zagreb", short=b"DIN"):
    record = bytearray(1123)
    for slot in range(16):
        record[70 * slot:70 * slot + len(name)] = name
    record[1120:1123] = short
    return record


def short_entry(short=b"DIN", team_id=-1):
    entry = bytearray(6)
    entry[0:3] = short
    entry[4:6] = struct.pack("<h", team_id)
    return entry


def team_table():
    write("team_table", "short_file", b"\x00" + team_record()[:60])
    for mode, name in ((1, "one_byte_short"), (2, "exact_length"), (3, "whole_file")):
        write("team_table", name, bytes([mode]) + repeating(TEAM_FIRST_NAME, TEAM_STRIDE, team_record()))
    write("team_table", "dummies", b"\x02" + repeating(TEAM_FIRST_NAME, TEAM_STRIDE, team_record(name=b"DUMMY team")))
    write("team_table", "dummy_short_names", b"\x02" + repeating(SHORT_FIRST, SHORT_STRIDE, short_entry(b"DMY", 10000)))
    write("team_table", "short_names", b"\x02" + repeating(SHORT_FIRST, SHORT_STRIDE, short_entry(b"DM\x00", 7)))
    write("team_table", "full_slot", b"\x03" + repeating(TEAM_FIRST_NAME, TEAM_STRIDE, team_record(name=b"N" * 70)))


class Draws:
    """The bytes a FuzzedDataProvider takes from the end of its input, in the order it takes them."""

    def __init__(self):
        self.tail = []

    def byte(self, value):
        self.tail.append(value & 0xFF)

    def small_id(self, value):  # ConsumeBool (odd: small), then -2..5 in one byte
        self.byte(1)
        self.byte(value + 2)

    def seed(self, rest):
        return bytes(rest) + bytes(reversed(self.tail))


def roster_record(team_id, player_ids, shirts):
    record = bytearray(164)
    record[0:4] = struct.pack("<i", team_id)
    for j, (pid, shirt) in enumerate(zip(player_ids, shirts)):
        record[4 + 4 * j:8 + 4 * j] = struct.pack("<i", pid)
        record[132 + j] = shirt
    return record


def roster_table():
    records = roster_record(1, [1, 2, 3], [10, 0, 255]) + roster_record(3, [3, 99, 3, 1], [7, 8, 9, 255])
    # Edits: (kind, record, slot, number, up, index of the loaded player, with number, move).
    edits = {
        "number": (0, 0, 1, 77, 0, 0, 0, 0),
        "move": (1, 1, 2, 0, 1, 0, 0, 0),
        "remove": (2, 1, 0, 0, 0, 0, 0, 0),
        "transfer": (3, 1, 0, 12, 0, 3, 0, 1),
        "transfer_numbered": (3, 1, 0, 20, 0, 3, 1, 0),
    }
    for placed, name in ((1, "placed"), (0, "short_file")):
        for edit_name, (kind, record, slot, number, up, player, with_number, move) in edits.items():
            if not placed and edit_name != "number":
                continue
            d = Draws()
            d.small_id(3)  # wanted team
            d.byte(0)      # search limit (two bytes, high first): 10
            d.byte(11)
            d.byte(placed)
            d.byte(4)      # four loaded players
            for pid in (3, 1, 3, 2):
                d.small_id(pid)
            d.byte(3)      # three drawn slots
            for pid, shirt in ((1, 5), (4, 6), (3, 7)):
                d.small_id(pid)
                d.byte(shirt)
            d.byte(kind)
            d.byte(record >> 8)
            d.byte(record)
            d.byte(slot + 1)
            d.byte((number + 1) >> 8)
            d.byte(number + 1)
            d.byte(up)
            d.byte(0)      # one of the loaded players
            d.byte(player)
            d.byte(with_number)
            d.byte(move)
            write("roster_table", name if edit_name == "number" else f"{name}_{edit_name}", d.seed(records))
    write("roster_table", "empty", b"")


def numbers():
    texts = ["12.5", "13.5", " - 1 2 . 5 e 3", "1D3", "1e", "1e+", "0x10", "inf", "nan", "+.5", ".", "", "abc",
             "1e-310", "1e400", "-0", "255.5", "256", "-32768.5", "32767.4999", "D81A", "d81a", "1G2",
             "7FFFFFFF", "80000000", "0000000000012", "\t3\r\n", "1.5e-1x", " 12 ", "80kg", "15OO", "12,5",
             "2 5", "-3", "1E+2"]
    for i, text in enumerate(texts):
        write("numbers", f"latin1_{i:02d}", b"\x00" + text.encode("latin-1"))
    write("numbers", "utf16", b"\x01" + "\u00bd 4\u0660 F\uff21".encode("utf-16-le"))


def unpack():
    data = b"unnamed_25.bin " * 40 + bytes(range(256))
    packed = zlib.compress(data)
    write("unpack", "whole_reads", b"\x00" + packed)
    write("unpack", "small_reads", b"\x03" + packed)
    write("unpack", "empty_stream", b"\x00" + zlib.compress(b""))
    write("unpack", "truncated", b"\x00" + packed[:-7])
    write("unpack", "trailing_data", b"\x05" + packed + b"\x00")
    write("unpack", "bad_checksum", b"\x00" + packed[:-1] + bytes([packed[-1] ^ 1]))
    write("unpack", "stored", b"\x01" + zlib.compress(b"abc", 0))
    write("unpack", "not_zlib", b"\x00PK\x03\x04")
    write("unpack", "empty", b"\x00")
    dictionary = zlib.compressobj(zdict=b"unnamed")
    write("unpack", "preset_dictionary", b"\x00" + dictionary.compress(b"unnamed_32") + dictionary.flush())


def packed_file():
    # The first byte picks the kind: 0 any data file, 1 a player file, 2 a team file.
    data = b"unnamed_25.bin " * 40 + bytes(range(256))
    write("packed_file", "packed_any", b"\x00" + zlib.compress(data))
    write("packed_file", "raw_any", b"\x00" + data)
    write("packed_file", "raw_that_looks_packed", b"\x00\x78\x9c" + data)
    write("packed_file", "packed_team", b"\x02" + zlib.compress(bytes(80 + 1388 * 200), 9))
    write("packed_file", "packed_team_too_long", b"\x02" + zlib.compress(bytes(80 + 1388 * 201), 9))
    write("packed_file", "cut_team", b"\x02" + zlib.compress(bytes(80 + 1388 * 200), 9)[:-5])
    write("packed_file", "packed_player_too_short", b"\x01" + zlib.compress(bytes(4096)))


MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"
RELS = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"


def zip_of(parts, packed=False, method=None):
    """The parts as a zip archive, stored unpacked unless `packed` (or by `method`), so that the fuzzer
    edits the XML."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as archive:
        for name, data in parts:
            info = zipfile.ZipInfo(name, date_time=(2000, 1, 1, 0, 0, 0))
            info.compress_type = method or (zipfile.ZIP_DEFLATED if packed else zipfile.ZIP_STORED)
            archive.writestr(info, data)
    return out.getvalue()


def workbook_parts(sheets, strings=()):
    """The parts of a workbook of the named worksheets, each given by its <sheetData> content; no
    shared strings' part when `strings` is None."""
    """A workbook of the named worksheets, each given by its <sheetData> content."""
    book = "".join(f'<sheet name="{name}" sheetId="{i + 1}" r:id="rId{i + 1}"/>' for i, (name, _) in enumerate(sheets))
    rels = "".join(
        f'<Relationship Id="rId{i + 1}" Type="{RELS}/worksheet" Target="worksheets/sheet{i + 1}.xml"/>'
        for i in range(len(sheets)))
    rels += f'<Relationship Id="rId{len(sheets) + 1}" Type="{RELS}/sharedStrings" Target="sharedStrings.xml"/>'
    parts = [
        ("xl/workbook.xml", f'<workbook xmlns="{MAIN}" xmlns:r="{RELS}"><sheets>{book}</sheets></workbook>'),
        ("xl/_rels/workbook.xml.rels",
         f'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">{rels}</Relationships>'),
    ]
    if strings is not None:
        parts.append(("xl/sharedStrings.xml",
                      f'<sst xmlns="{MAIN}">' + "".join(f"<si><t>{s}</t></si>" for s in strings) + "</sst>"))
    for i, (_, rows) in enumerate(sheets):
        parts.append((f"xl/worksheets/sheet{i + 1}.xml", f'<worksheet xmlns="{MAIN}"><sheetData>{rows}</sheetData></worksheet>'))
    return [(name, data.encode("utf-8")) for name, data in parts]


def workbook_of(sheets, strings=(), packed=False, method=None):
    """A workbook of the named worksheets, each given by its <sheetData> content."""
    return zip_of(workbook_parts(sheets, strings), packed, method)


def workbook():
    header = ('<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>1</v></c>'
              '<c r="C1" t="s"><v>2</v></c><c r="D1" t="s"><v>3</v></c></row>')
    strings = ["Index", "Player ID", "Name", "Attack", "Łukasz Żak"]
    player = '<row r="2"><c r="A2"><v>0</v></c><c r="B2"><v>0</v></c><c r="C2" t="s"><v>4</v></c><c r="D2"><v>75</v></c></row>'
    write("workbook", "shared_strings", workbook_of([("Players", header + player)], strings))
    write("workbook", "packed", workbook_of([("Players", header + player)], strings, packed=True))
    inline = ('<row r="2"><c r="A2"><v>0</v></c><c r="B2"><v>0</v></c>'
              '<c r="C2" t="inlineStr"><is><r><t>Łukasz </t></r><r><t>Żak</t></r><rPh><t>x</t></rPh></is></c>'
              '<c r="D2" t="b"><v>1</v></c></row>')
    write("workbook", "inline_rich_text", workbook_of([("Players", header + inline)], strings))
    odd = ('<row r="4"><c r="D4"><f>1+1</f><v>2</v></c><c r="F4"><v>9</v></c></row>'
           '<row><c t="str"><v>x</v></c><c r="C5" t="d"><v>2024-01-01</v></c><c t="e"><v>#N/A</v></c></row>')
    write("workbook", "gaps_formula_past_header", workbook_of([("Other", header), ("Players", header + odd)], strings))
    write("workbook", "cut", workbook_of([("Players", header + player)], strings)[:-40])
    hostile_workbooks(header)


def hostile_workbooks(header):
    """Small shapes of the workbooks that claim more than a sheet can mean, or cannot be read."""
    strings = ["Index", "Player ID", "Player Name", "Age", "Łukasz Żak"]
    one_cell_rows = "".join(f'<row r="{r}"><c r="A{r}"><v>1</v></c></row>' for r in range(2, 200))
    wide = header.replace("</row>", '<c r="XFD1" t="inlineStr"><is><t>Note</t></is></c></row>')
    write("workbook", "header_in_xfd", workbook_of([("Players", wide + one_cell_rows)], strings))
    write("workbook", "many_rows", workbook_of([("Players", header + one_cell_rows)], strings))
    long_cell = ('<row r="2"><c r="A2"><v>0</v></c><c r="B2"><v>0</v></c>'
                 f'<c r="C2" t="inlineStr"><is><t>{"x" * 4100}</t></is></c></row>')
    write("workbook", "long_cell", workbook_of([("Players", header + long_cell)], strings))
    many = list(strings) + [str(i) for i in range(600)]
    named_last = f'<row r="2"><c r="A2"><v>0</v></c><c r="B2"><v>0</v></c><c r="C2" t="s"><v>{len(many) - 1}</v></c></row>'
    write("workbook", "many_strings", workbook_of([("Players", header + named_last)], many))
    unreadable = ('<row r="2"><c r="A2"><v>0</v></c><c r="B2"><v>0</v></c><c r="C2" t="s"><v>99</v></c></row>'
                  '<row r="3"><c r="C3" t="s"><v>-1</v></c></row>'
                  '<row r="4"><c r="C4" t="inlineStr"><is><t>Nowa&foo;k</t></is></c></row>')
    write("workbook", "unreadable_cells", workbook_of([("Players", header + unreadable)], strings))
    inline_header = header.replace(' t="s"><v>0</v>', ' t="inlineStr"><is><t>Index</t></is>')
    no_table = '<row r="2"><c r="A2"><v>0</v></c><c r="B2" t="s"><v>0</v></c></row>'
    write("workbook", "no_shared_strings", workbook_of([("Players", inline_header + no_table)], None))
    parts = workbook_parts([("Players", header + named_last)], strings)
    sheet = [data for name, data in parts if name == "xl/worksheets/sheet1.xml"][0]
    write("workbook", "duplicate_parts", zip_of(parts + [("xl/worksheets/sheet1.xml", sheet)]))
    write("workbook", "parts_differing_in_case", zip_of(parts + [("xl/worksheets/Sheet1.xml", sheet)]))
    doctype = [(name, b'<!DOCTYPE worksheet [<!ENTITY e SYSTEM "file:///etc/hostname">]>' + data
                if name == "xl/worksheets/sheet1.xml" else data) for name, data in parts]
    write("workbook", "document_type", zip_of(doctype))
    write("workbook", "deep", workbook_of([("Players", header + "<x>" * 300)], strings))
    write("workbook", "bzip2", workbook_of([("Players", header + named_last)], strings, method=zipfile.ZIP_BZIP2))


if __name__ == "__main__":
    player_table()
    player_record()
    team_table()
    roster_table()
    numbers()
    unpack()
    packed_file()
    workbook()
