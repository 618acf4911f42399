"""Pictures as the tests compare them: 8-bit RGB, row by row, in one bytes object.

Screenshots and the engine's own pictures meet here; two pictures are equal when every byte
is, which is quick enough to poll the screen with. Counting and showing the differences is
only done when a test fails.
"""
import struct
import zlib
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Picture:
    width: int
    height: int
    rgb: bytes

    @classmethod
    def from_ppm(cls, data):
        """A binary PPM (P6, maxval 255), as the scene dumper and grim write them."""
        fields = []
        position = 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            if data[position:position + 1] == b"#":
                position = data.index(b"\n", position)
                continue
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
        if magic != b"P6" or maxval != 255:
            raise ValueError(f"not an 8-bit binary PPM: {magic!r} with maxval {maxval}")
        pixels = data[position + 1:position + 1 + width * height * 3]
        if len(pixels) != width * height * 3:
            raise ValueError("the PPM is cut short")
        return cls(width, height, bytes(pixels))

    def crop(self, width, height):
        """The top-left part of the picture, as much of it as a screen shows."""
        if (width, height) == (self.width, self.height):
            return self
        rows = (self.rgb[y * self.width * 3:(y * self.width + width) * 3] for y in range(height))
        return Picture(width, height, b"".join(rows))

    def area(self, rect):
        """The part of the picture inside the rectangle (x, y, width and height in pixels)."""
        rows = (self.rgb[(y * self.width + rect.x) * 3:(y * self.width + rect.x + rect.width) * 3]
                for y in range(rect.y, rect.y + rect.height))
        return Picture(rect.width, rect.height, b"".join(rows))

    def without(self, rect):
        """The picture with the rectangle blanked out in black."""
        rgb = bytearray(self.rgb)
        blank = bytes(rect.width * 3)
        for y in range(rect.y, rect.y + rect.height):
            start = (y * self.width + rect.x) * 3
            rgb[start:start + len(blank)] = blank
        return Picture(self.width, self.height, bytes(rgb))

    def with_channel_bits(self, bits):
        """The picture as a screen with so many bits for red, green and blue shows it: each
        channel cut to its top bits, which a screenshot widens again by repeating them."""
        rgb = bytearray(self.rgb)
        for channel, channel_bits in enumerate(bits):
            table = bytes(widen(value >> (8 - channel_bits), channel_bits) for value in range(256))
            rgb[channel::3] = self.rgb[channel::3].translate(table)
        return Picture(self.width, self.height, bytes(rgb))

    def pixel(self, x, y):
        offset = (y * self.width + x) * 3
        return tuple(self.rgb[offset:offset + 3])

    def differing_pixels(self, other):
        if (self.width, self.height) != (other.width, other.height):
            return self.width * self.height
        mine, theirs = memoryview(self.rgb), memoryview(other.rgb)
        return sum(mine[i:i + 3] != theirs[i:i + 3] for i in range(0, len(mine), 3))

    def changes(self, other):
        """Where the two differ: {(x, y): this picture's colour there}."""
        return {(x, y): self.pixel(x, y) for y in range(self.height) for x in range(self.width)
                if self.pixel(x, y) != other.pixel(x, y)}

    def difference(self, other):
        """A picture of where the two differ: red there, this picture faded elsewhere."""
        out = bytearray(len(self.rgb))
        for i in range(0, len(self.rgb), 3):
            if i + 3 <= len(other.rgb) and self.rgb[i:i + 3] == other.rgb[i:i + 3]:
                out[i:i + 3] = bytes(128 + value // 2 for value in self.rgb[i:i + 3])
            else:
                out[i:i + 3] = b"\xff\x00\x00"
        return Picture(self.width, self.height, bytes(out))

    def save_png(self, path):
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        stride = self.width * 3
        rows = b"".join(b"\x00" + self.rgb[y * stride:(y + 1) * stride] for y in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows))
                               + chunk(b"IEND", b""))


def widen(value, bits):
    """A channel value of so many bits as eight, its top bits repeated into the low ones."""
    wide = 0
    filled = 0
    while filled < 8:
        wide = wide << bits | value
        filled += bits
    return wide >> (filled - 8)


def save_comparison(directory, expected, actual):
    """Keeps what a failed comparison saw; returns where."""
    directory = Path(directory)
    directory.mkdir(parents=True, exist_ok=True)
    expected.save_png(directory / "expected.png")
    actual.save_png(directory / "actual.png")
    actual.difference(expected).save_png(directory / "difference.png")
    return directory
