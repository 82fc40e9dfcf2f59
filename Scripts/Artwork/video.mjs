// Writes a silent video without a codec library: PNG frames in an AVI container.
// The frames have an alpha channel because Qt 6.4 garbles video of three bytes a pixel.

import { deflateSync } from "node:zlib";

const join = (...parts) => Buffer.concat(parts.flat().map((part) => Buffer.from(part)));

function words(write, values) {
  const bytes = Buffer.alloc(values.length * 4);
  values.forEach((value, n) => bytes[write](value, n * 4));
  return bytes;
}

const little = (...values) => words("writeUInt32LE", values);
const big = (...values) => words("writeUInt32BE", values);

const crcTable = Uint32Array.from({ length: 256 }, (_, value) => {
  for (let bit = 0; bit < 8; ++bit) value = value & 1 ? 0xedb88320 ^ (value >>> 1) : value >>> 1;
  return value;
});
const crc = (bytes) => ~bytes.reduce((sum, byte) => crcTable[(sum ^ byte) & 0xff] ^ (sum >>> 8), ~0) >>> 0;

function png(width, height, pixels) {
  const section = (type, data) => join(big(data.length), type, data, big(crc(join(type, data))));
  const eightBitRgba = Buffer.of(8, 6, 0, 0, 0);
  const unfiltered = Buffer.of(0);
  const rows = Array.from({ length: height }, (_, y) => [
    unfiltered,
    pixels.subarray(y * width * 4, (y + 1) * width * 4),
  ]);
  return join(
    Buffer.from("\x89PNG\r\n\x1a\n", "latin1"),
    section("IHDR", join(big(width, height), eightBitRgba)),
    section("IDAT", deflateSync(Buffer.concat(rows.flat()))),
    section("IEND", ""),
  );
}

const chunk = (id, data) => join(id, little(data.length), data, Buffer.alloc(data.length % 2));
const list = (type, ...chunks) => chunk("LIST", join(type, ...chunks));

/** `frame(time)` gives the RGBA bytes of the picture at a time from 0 to 1. */
export function video({ width, height, rate, seconds }, frame) {
  const [hasIndex, isKeyFrame, onePlaneOf32Bits] = [0x10, 0x10, 0x200001];
  const count = rate * seconds;
  const frames = Array.from({ length: count }, (_, n) => chunk("00dc", png(width, height, frame(n / (count - 1)))));
  let offset = "movi".length;
  const index = frames.map((bytes) => {
    const entry = join("00dc", little(isKeyFrame, offset, bytes.readUInt32LE(4)));
    offset += bytes.length;
    return entry;
  });
  const headers = list(
    "hdrl",
    chunk("avih", little(Math.round(1e6 / rate), 0, 0, hasIndex, count, 0, 1, 0, width, height, 0, 0, 0, 0)),
    list(
      "strl",
      chunk("strh", join("vids", "MPNG", little(0, 0, 0, 1, rate, 0, count, 0, 0, 0, 0, width | (height << 16)))),
      chunk("strf", join(little(40, width, height, onePlaneOf32Bits), "MPNG", little(width * height * 4, 0, 0, 0, 0))),
    ),
  );
  return chunk("RIFF", join("AVI ", headers, list("movi", frames), chunk("idx1", join(index))));
}
