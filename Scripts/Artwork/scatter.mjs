// Chance that is the same in every build, and the geometry of things that lie about.

import { path } from "./svg.mjs";

/** A function that gives numbers between its two arguments, in a sequence that depends only on `seed`. */
export function chance(seed) {
  let state = [...seed].reduce((hash, letter) => Math.imul(hash ^ letter.codePointAt(0), 16777619), 2166136261);
  return (low, high) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return low + (high - low) * (state / 2 ** 32);
  };
}

export const times = (count, make) => Array.from({ length: Math.round(count) }, (_, index) => make(index));

export function polar(radius, degrees) {
  return [radius * Math.cos((degrees * Math.PI) / 180), radius * Math.sin((degrees * Math.PI) / 180)];
}

/** Points that cover a disc evenly without lining up, as the seeds of a sunflower do. */
export function spread(count, radius, random) {
  const goldenAngle = 137.508;
  const start = random(0, 360);
  if (count === 1) return [[0, 0]];
  if (count <= 5) return times(count, (n) => polar(radius * random(0.62, 0.78), start + (360 * n) / count));
  return times(count, (n) => polar(radius * Math.sqrt((n + 0.5) / count), start + n * goldenAngle + random(-5, 5)));
}

/** Path data of a disc whose edge wanders in and out by `wobble` of its radius. */
export function blob(radius, wobble, random, lobes = 14) {
  const corners = times(lobes, (n) => polar(radius * (1 + random(-wobble, wobble)), (360 * n) / lobes));
  const after = (n) => corners[n].map((value, axis) => (value + corners[(n + 1) % lobes][axis]) / 2);
  return `${path`M${after(lobes - 1)}`}${corners.map((corner, n) => path`Q${corner} ${after(n)}`).join("")}Z`;
}
