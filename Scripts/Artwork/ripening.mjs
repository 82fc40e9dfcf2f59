// The sponsor's film: the sun rises over a field, and the tomatoes swell and ripen.

import { channels, mixed } from "./svg.mjs";
import { video } from "./video.mjs";

const [width, height] = [640, 400];

/** Paints on RGBA bytes, with smooth edges. */
class Canvas {
  pixels = Buffer.alloc(width * height * 4);

  /** Fills each column between `left` and `right` over the rows that `span(x)` gives as [top, bottom]. */
  fill(color, left, right, span) {
    const rgb = channels(color);
    for (let x = Math.max(0, Math.floor(left)); x < Math.min(width, right); ++x) {
      const [top, bottom] = span(x + 0.5);
      for (let y = Math.max(0, Math.floor(top)); y < Math.min(height, bottom); ++y) {
        this.#blend(x, y, rgb, Math.min(y + 1, bottom) - Math.max(y, top));
      }
    }
  }

  /** An ellipse whose first axis is turned by `turn` radians. */
  oval(color, cx, cy, rx, ry = rx, turn = 0) {
    const rgb = channels(color);
    const [cos, sin, reach] = [Math.cos(turn), Math.sin(turn), Math.max(rx, ry) + 1];
    for (let y = Math.max(0, Math.floor(cy - reach)); y < Math.min(height, cy + reach); ++y) {
      for (let x = Math.max(0, Math.floor(cx - reach)); x < Math.min(width, cx + reach); ++x) {
        const u = ((x - cx) * cos + (y - cy) * sin) / rx;
        const v = ((y - cy) * cos - (x - cx) * sin) / ry;
        const cover = (1 - Math.sqrt(u * u + v * v)) * Math.min(rx, ry) + 0.5;
        if (cover > 0) this.#blend(x, y, rgb, Math.min(1, cover));
      }
    }
  }

  #blend(x, y, rgb, cover) {
    const at = (y * width + x) * 4;
    for (let c = 0; c < 3; ++c) this.pixels[at + c] += Math.round((rgb[c] - this.pixels[at + c]) * cover);
  }
}

/** Goes gently from 0 to 1 while `time` goes from `start` to `end`. */
function eased(time, start, end) {
  const t = Math.min(1, Math.max(0, (time - start) / (end - start)));
  return t * t * (3 - 2 * t);
}

function landscape(canvas, time) {
  const day = eased(time, 0, 0.7);
  const sky = mixed("#FFD9B0", "#BFE6F5", day);
  const hill = (color, level, phase) =>
    canvas.fill(color, 0, width, (x) => [level + 18 * Math.sin(x / 115 + phase), height]);
  canvas.pixels.fill(Buffer.of(...channels(sky), 255));
  for (const [radius, glow] of [
    [92, 0.18],
    [68, 0.4],
    [44, 1],
  ]) {
    canvas.oval(mixed(sky, mixed("#FF9F45", "#FFD84F", day), glow), 430 + 80 * day, 170 - 96 * day, radius);
  }
  for (const [x, y] of [
    [60, 62],
    [270, 40],
  ]) {
    canvas.oval("#FFFFFF", x + 60 * time, y, 52, 14);
    canvas.oval("#FFFFFF", x + 60 * time - 8, y - 12, 26, 17);
  }
  hill(mixed("#C5CF8A", "#BFE296", day), 196, 0.6);
  hill(mixed("#A3C273", "#9BD275", day), 250, 3);
  canvas.fill("#9A6238", 0, width, (x) => [352 + 4 * Math.sin(x / 26), height]);
}

function vine(canvas, root, time, delay) {
  const stemAt = (y) => root + Math.sin(y / 34) * 5 + (Math.sin(time * 9 + root) * (362 - y)) / 42;
  for (let y = 362; y > 140; y -= 2) canvas.oval("#2F7A35", stemAt(y), y, 3.6);
  canvas.oval("#3E9B45", stemAt(140), 126, 22, 10, Math.PI / 2);
  for (let level = 0; level < 4; ++level) {
    const [y, side] = [312 - level * 46, level % 2 ? 1 : -1];
    const x = stemAt(y);
    canvas.oval(level % 2 ? "#2F8A3E" : "#3E9B45", x - side * 27, y - 14, 30, 12, side * 0.5);
    const start = delay + level * 0.08;
    const radius = 13 + 10 * eased(time, start, start + 0.4);
    const ripeness = eased(time, start + 0.05, start + 0.55);
    const skin =
      ripeness < 0.5 ? mixed("#7DBE3C", "#F7A823", ripeness * 2) : mixed("#F7A823", "#E8362A", ripeness * 2 - 1);
    const [cx, top] = [x + side * 24, y - 14];
    canvas.oval("#2F7A35", x + side * 12, top - 1, 14, 2);
    canvas.oval(skin, cx, top + radius * 0.9, radius, radius * 0.9);
    canvas.oval(
      mixed(skin, "#FFFFFF", 0.45),
      cx - radius * 0.45,
      top + radius * 0.65,
      radius * 0.24,
      radius * 0.14,
      -0.9,
    );
    for (const turn of [-0.45, 0.45]) canvas.oval("#2F7A35", cx, top + 1, radius * 0.5, 2.6, turn);
  }
}

export function ripeningFilm() {
  return video({ width, height, rate: 20, seconds: 6 }, (time) => {
    const canvas = new Canvas();
    landscape(canvas, time);
    [95, 245, 395, 545].forEach((root, n) => vine(canvas, root, time, n * 0.05));
    return canvas.pixels;
  });
}
