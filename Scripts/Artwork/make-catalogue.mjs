// Usage: node make-catalogue.mjs CATALOGUE RESOURCES
//
// Makes the example's resources: copies catalogue.json and its checkout page from the folder CATALOGUE, and draws every
// picture that the catalogue names, at the address that it gives, from the descriptions in pictures.json.

import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname } from "node:path";
import { ingredientPicture, productPicture } from "./groceries.mjs";
import { icon } from "./packages.mjs";
import { ripeningFilm } from "./ripening.mjs";
import { scenePicture } from "./scene.mjs";
import { bannerPicture, logoPicture } from "./sponsors.mjs";
import { picture } from "./svg.mjs";

const [source, resources] = process.argv.slice(2);
const read = (name) => readFileSync(`${source}/${name}`, "utf8");
const catalogue = JSON.parse(read("catalogue.json"));
const pictures = JSON.parse(read("pictures.json"));

function write(address, content) {
  mkdirSync(dirname(`${resources}/${address}`), { recursive: true });
  writeFileSync(`${resources}/${address}`, content);
}

function described(kind, key) {
  if (!pictures[kind][key]) throw new Error(`pictures.json: ${kind} has no entry "${key}".`);
  return pictures[kind][key];
}

for (const diet of catalogue.diets) {
  write(
    diet.icon,
    picture({ width: 72, viewBox: "0 0 24 24" }, icon(described("diets", diet.id), { color: "#187A3E" })),
  );
}

for (const { id, picture: address, products = [] } of catalogue.ingredients) {
  const look = described("ingredients", id);
  write(address, ingredientPicture(look));
  for (const product of products) {
    write(product.picture, productPicture(product, look, described("brands", product.brand)));
  }
}

for (const recipe of catalogue.recipes) {
  const looks = recipe.ingredients.map((line) => described("ingredients", line.split(" ").at(-1)));
  write(
    recipe.picture,
    scenePicture(
      recipe.id,
      described("recipes", recipe.id),
      looks.filter((look) => look.onTable),
    ),
  );
}

for (const sponsor of catalogue.sponsors) {
  const [color] = described("brands", sponsor.name);
  write(sponsor.logo, logoPicture(sponsor.name, described("emblems", sponsor.id), color));
  for (const block of sponsor.blocks) {
    if (block.picture) write(block.picture, bannerPicture(described("banners", block.picture)));
    if (block.video) write(block.video, ripeningFilm());
  }
}

// A page that is opened from a file may not fetch another, so the checkout carries the products in its own text.
const products = catalogue.ingredients.flatMap((ingredient) => ingredient.products ?? []);
write(
  catalogue.store.checkout,
  read("checkout.html").replace("[/* products */]", () => JSON.stringify(products)),
);
write("catalogue.json", read("catalogue.json"));
