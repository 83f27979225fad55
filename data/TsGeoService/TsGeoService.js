// The map page of the site capture. The program gives it, in its query, the tile addresses of the aerial view and of
// the parcels ("{z}", "{x}", "{y}" stand for the tile) and the address of the geocoding service. "Capturer" draws the
// tiles of the view into pictures and sends them, with the view's corners and size, to the program as one JSON text.
"use strict";

const query = new URLSearchParams(location.search);
const mapTiles = query.get("map");
const parcelTiles = query.get("parcel");
const searchService = query.get("search");
const tileSize = 256;

const map = L.map("map", { zoomControl: true }).setView(
  [Number(query.get("lat") || 46.5802), Number(query.get("lon") || 0.3404)], Number(query.get("zoom") || 17));
const aerial = L.tileLayer(mapTiles, { maxZoom: 19, tileSize: tileSize, crossOrigin: "anonymous" }).addTo(map);
const parcels = L.tileLayer(parcelTiles, { maxZoom: 19, tileSize: tileSize, crossOrigin: "anonymous" }).addTo(map);

let program = null;
new QWebChannel(qt.webChannelTransport, channel => { program = channel.objects.program; });

function report(text) {
  document.getElementById("status").textContent = text;
  if (program)
    program.report(text);
}

document.getElementById("parcels").addEventListener("change", event => {
  if (event.target.checked)
    parcels.addTo(map);
  else
    parcels.remove();
});

async function find() {
  const text = document.getElementById("search").value.trim();
  if (!text)
    return;
  try {
    const answer = await fetch(`${searchService}/geocodage/search?q=${encodeURIComponent(text)}&limit=1`);
    if (!answer.ok)
      throw new Error(`${answer.status} ${answer.statusText}`);
    const found = (await answer.json()).features || [];
    if (!found.length) {
      report(`« ${text} » est introuvable.`);
      return;
    }
    const [lon, lat] = found[0].geometry.coordinates;
    map.setView([lat, lon], 18);
    report("");
  } catch (error) {
    report(`La recherche a échoué : ${error.message}`);
  }
}
document.getElementById("find").addEventListener("click", find);
document.getElementById("search").addEventListener("keydown", event => { if (event.key === "Enter") find(); });

function tileAddress(template, z, x, y) {
  return template.replace("{z}", z).replace("{x}", x).replace("{y}", y);
}

// The view as a PNG, in base64, from the tiles of one layer.
async function drawLayer(template) {
  const size = map.getSize();
  const zoom = map.getZoom();
  const origin = map.getPixelBounds().min;
  const canvas = document.createElement("canvas");
  canvas.width = size.x;
  canvas.height = size.y;
  const context = canvas.getContext("2d");
  const tiles = [];
  for (let x = Math.floor(origin.x / tileSize); x * tileSize < origin.x + size.x; ++x)
    for (let y = Math.floor(origin.y / tileSize); y * tileSize < origin.y + size.y; ++y)
      tiles.push({ x, y });
  await Promise.all(tiles.map(async tile => {
    const answer = await fetch(tileAddress(template, zoom, tile.x, tile.y), { mode: "cors" });
    if (!answer.ok)
      throw new Error(`${answer.status} ${answer.statusText}`);
    const picture = await createImageBitmap(await answer.blob());
    context.drawImage(picture, tile.x * tileSize - origin.x, tile.y * tileSize - origin.y);
  }));
  return canvas.toDataURL("image/png").split(",")[1];
}

async function capture() {
  const button = document.getElementById("capture");
  button.disabled = true;
  try {
    const bounds = map.getBounds();
    const size = map.getSize();
    const withParcels = document.getElementById("parcels").checked;
    const message = {
      origineCheckbox: document.getElementById("origin").checked,
      southWestLat: bounds.getSouthWest().lat,
      southWestLng: bounds.getSouthWest().lng,
      northEastLat: bounds.getNorthEast().lat,
      northEastLng: bounds.getNorthEast().lng,
      x: size.x,
      y: size.y,
      parcelLayerIsAdded: withParcels,
      imageBase64_Image: await drawLayer(mapTiles),
    };
    if (withParcels)
      message.imageBase64_Parcel = await drawLayer(parcelTiles);
    program.postMessage(JSON.stringify(message));
  } catch (error) {
    report(`La carte n'a pas pu être capturée : ${error.message}`);
  } finally {
    button.disabled = false;
  }
}
document.getElementById("capture").addEventListener("click", capture);
