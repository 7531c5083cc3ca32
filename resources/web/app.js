'use strict';
// The configurator page: the drawing lives on the server only for the length of a request. The page
// keeps where it started (a code or a drawing document) and the list of steps taken, and every
// request carries both; undo and redo move steps between that list and the undone ones.

const PAGE_TEXTS = {
  pl: {
    family: 'Rodzina', code: 'Kod wersji', useCode: 'Rysuj', language: 'Język', undo: 'Cofnij', redo: 'Ponów',
    open: 'Otwórz rysunek…', save: 'Zapisz rysunek', download: 'Pobierz:', rename: 'Nowy tekst (pusty: domyślny):',
    warning: 'Uwaga', working: 'Rysuję…', failed: 'Błąd', valid: 'Kod poprawny', invalid: 'Kod niepoprawny',
    title: 'Dotyczy:', comment: 'Uwagi:',
  },
  en: {
    family: 'Family', code: 'Version code', useCode: 'Draw', language: 'Language', undo: 'Undo', redo: 'Redo',
    open: 'Open drawing…', save: 'Save drawing', download: 'Download:', rename: 'New text (empty: default):',
    warning: 'Warning', working: 'Drawing…', failed: 'Error', valid: 'Valid code', invalid: 'Invalid code',
    title: 'Concerns:', comment: 'Notes:',
  },
};
const FORMATS = ['png', 'jpg', 'svg', 'pdf', 'dxf', 'csv', 'xlsx', 'elmt'];
// The title and comment boxes: what is typed becomes a step once typing pauses this long.
const NOTES = ['title', 'comment'];
const NOTE_PAUSE_MS = 600;

const state = {
  source: { code: '' }, // { code } or { document }
  steps: [],
  undone: [],
  answer: null,
  lang: 'pl',
};

const $ = (id) => document.getElementById(id);
const pageText = (key) => PAGE_TEXTS[state.lang][key];

class ApiError extends Error {
  constructor(message, status) { super(message); this.status = status; }
}

// Requests under way; the page shows a busy cursor while there are any (and tests wait for none).
window.vemraBusy = 0;
// The steps the drawing is made of, in the form vemra-cli edit takes them.
window.vemraSteps = () => state.steps.slice();

async function api(command, args) {
  window.vemraBusy++;
  document.body.classList.add('busy');
  try {
    return await request(command, args);
  } finally {
    if (--window.vemraBusy === 0) document.body.classList.remove('busy');
  }
}

async function request(command, args) {
  const response = await fetch('/api/v1/' + command, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(Object.assign({}, args, { lang: state.lang })),
  });
  if (command === 'export' && response.ok) return response.blob();
  let body;
  try { body = await response.json(); } catch (e) { body = { error: response.statusText }; }
  if (!response.ok) throw new ApiError(body.error || response.statusText, response.status);
  return body;
}

function drawingArguments() {
  const source = 'document' in state.source ? { document: state.source.document } : { code: state.source.code };
  return Object.assign(source, { steps: state.steps });
}

// The page's own texts in the chosen language.
function labelPage() {
  document.documentElement.lang = state.lang;
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = pageText(element.dataset.text);
}

function showMessages(lines, kind) {
  const box = $('messages');
  box.replaceChildren();
  for (const line of lines) {
    const item = document.createElement('div');
    item.className = kind;
    item.textContent = line;
    box.append(item);
  }
}

// An SVG of the server put into the page: the listener attributes the editor reads become data
// attributes the page reads, so the browser runs none of them.
function insertSvg(container, text, mark) {
  const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
  const svg = parsed.documentElement;
  if (svg.nodeName !== 'svg') return;
  for (const element of svg.querySelectorAll('*')) {
    for (const attribute of Array.from(element.attributes)) {
      if (!attribute.name.startsWith('on')) continue;
      if (attribute.name === 'onclick' && attribute.value) element.dataset.click = attribute.value;
      if (attribute.name === 'onmouseover' && attribute.value) element.dataset.hint = attribute.value;
      if (attribute.name === 'onmousedown' && attribute.value) element.dataset.press = attribute.value;
      if (attribute.name === 'onmouseup' && attribute.value) element.dataset.release = attribute.value;
      element.removeAttribute(attribute.name);
    }
    mark(element);
  }
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  container.replaceChildren(document.importNode(svg, true));
}

function show(answer) {
  state.answer = answer;
  // A box being typed in keeps what is typed; the others show the drawing's.
  for (const note of NOTES) if (!noteTimers.has(note)) $(note).value = answer[note];
  $('code').value = answer.version;
  $('family').value = answer.version.slice(0, 7);
  insertSvg($('symbol'), answer.symbol_svg, () => {});
  insertSvg($('plate'), answer.plate_svg, (element) => {
    if (element.id && element.id in answer.texts) element.dataset.rename = element.id;
  });
  const lines = [(answer.valid ? pageText('valid') : pageText('invalid')) + ': ' + answer.version];
  showMessages(lines.concat(answer.messages || []), answer.valid ? 'info' : 'error');
  for (const warning of answer.warnings || []) {
    const item = document.createElement('div');
    item.className = 'warning';
    item.textContent = pageText('warning') + ': ' + warning;
    $('messages').append(item);
  }
}

function updateButtons() {
  $('undo').disabled = state.steps.length === 0;
  $('redo').disabled = state.undone.length === 0;
}

async function redraw() {
  show(await api('edit', drawingArguments()));
  updateButtons();
}

// Starts again from a code or a document: no steps to undo.
async function start(source) {
  const before = { source: state.source, steps: state.steps, undone: state.undone };
  Object.assign(state, { source, steps: [], undone: [] });
  try {
    await redraw();
  } catch (error) {
    Object.assign(state, before);
    showMessages([pageText('failed') + ': ' + error.message], 'error');
    updateButtons();
  }
}

// One step of the editor; one the drawing refuses is taken back and its reason shown.
async function takeStep(step) {
  state.steps.push(step);
  try {
    await redraw();
    state.undone = [];
  } catch (error) {
    state.steps.pop();
    showMessages([pageText('failed') + ': ' + error.message], 'error');
  }
  updateButtons();
}

// The title or comment typed, as a step when it differs from the drawing's.
const noteTimers = new Map();
function noteTyped(note) {
  clearTimeout(noteTimers.get(note));
  noteTimers.set(note, setTimeout(() => sendNote(note), NOTE_PAUSE_MS));
}

async function sendNote(note) {
  if (!noteTimers.has(note)) return;
  clearTimeout(noteTimers.get(note));
  noteTimers.delete(note);
  if (state.answer && $(note).value !== state.answer[note]) await takeStep(note + ':' + $(note).value);
}

// What is still waiting in the boxes goes first, so that undo, redo and a download see it.
async function sendNotes() {
  for (const note of NOTES) await sendNote(note);
}

async function undo() {
  await sendNotes();
  if (!state.steps.length) return;
  state.undone.push(state.steps.pop());
  await redraw();
}

async function redo() {
  await sendNotes();
  if (!state.undone.length) return;
  state.steps.push(state.undone.pop());
  await redraw();
}

// The menu of a field: its entries, those that cannot be chosen greyed.
function openMenu(x, y, prompt, entries, choose) {
  const menu = $('menu');
  menu.replaceChildren();
  const heading = document.createElement('div');
  heading.className = 'prompt';
  heading.textContent = prompt;
  menu.append(heading);
  for (const entry of entries) {
    const item = document.createElement('div');
    item.className = 'entry' + (entry.enabled ? '' : ' disabled') + (entry.current ? ' current' : '');
    item.textContent = entry.caption;
    item.setAttribute('role', 'menuitem');
    item.dataset.value = entry.value;
    if (entry.enabled) item.addEventListener('click', () => { closeMenu(); choose(entry.value); });
    else item.setAttribute('aria-disabled', 'true');
    menu.append(item);
  }
  menu.style.left = x + 'px';
  menu.style.top = y + 'px';
  menu.hidden = false;
}

function closeMenu() { $('menu').hidden = true; }

async function fieldClicked(field, event) {
  const code = state.answer.version;
  const x = event.pageX, y = event.pageY + 8;
  const module = /^X(\d+)\.module\./.exec(field);
  try {
    if (module) {
      const slot = module[1];
      const list = await api('modules', { code, slot: 'X' + slot });
      const current = state.answer.slots['X' + slot];
      openMenu(x, y, list.filter, list.modules.map((m) => ({
        caption: m.prompt, value: m.id, enabled: m.enabled, current: m.id === current,
      })), (id) => takeStep(slot + '=' + id));
    } else {
      const list = await api('values', { code, field });
      // The entry's leading code is what the step names, so that it holds in either language.
      openMenu(x, y, list.prompt, list.entries.map((e) => ({
        caption: e.text, value: e.text.split(' - ')[0], enabled: e.enabled,
      })), (value) => takeStep(field + '=' + value));
    }
  } catch (error) {
    showMessages([pageText('failed') + ': ' + error.message], 'error');
  }
}

const hints = new Map();
async function showHint(id) {
  const key = state.lang + '|' + state.answer.version + '|' + id;
  if (!hints.has(key)) {
    try { hints.set(key, (await api('hint', { code: state.answer.version, id })).prompt); } catch (e) { hints.set(key, ''); }
  }
  $('hint').textContent = hints.get(key);
}

// A module dragged on the plate, as the editor takes it: pressed on a module area that listens for
// the press, released on another that listens for the release. Whether the module may go there is
// the drawing's to decide; a refusal comes back with its reason.
let dragged = null;

function slotOfArea(area) {
  const slot = /^X(\d+)\./.exec(area.id || '');
  return slot ? slot[1] : null;
}

function pressOnPlate(event) {
  const area = event.button === 0 && event.target.closest('[data-press]');
  dragged = area && slotOfArea(area);
  if (!dragged) return;
  // No text selection and no drag of the browser's own while a module is carried.
  event.preventDefault();
  $('plate').classList.add('dragging');
}

function releaseOnPlate(event) {
  const from = dragged;
  endDrag();
  const area = from && event.target.closest('[data-release]');
  const to = area && slotOfArea(area);
  if (to && to !== from) takeStep('move:' + from + ':' + to);
}

function endDrag() {
  dragged = null;
  $('plate').classList.remove('dragging');
}

function download(blob, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

async function exportAs(format) {
  await sendNotes();
  try {
    const blob = await api('export', Object.assign(drawingArguments(), { format }));
    download(blob, state.answer.version + '.' + format);
  } catch (error) {
    showMessages([pageText('failed') + ': ' + error.message], 'error');
  }
}

// The families and the code a new drawing of each starts from, as the service lists them.
const families = new Map();
async function listFamilies() {
  for (const entry of (await api('families', {})).families) {
    families.set(entry.family, entry.code);
    const option = document.createElement('option');
    option.textContent = entry.family;
    $('family').append(option);
  }
  $('family').value = families.has('kVOR400') ? 'kVOR400' : families.keys().next().value;
}

function wire() {
  for (const format of FORMATS) {
    const button = document.createElement('button');
    button.textContent = format.toUpperCase();
    button.id = 'download-' + format;
    button.addEventListener('click', () => exportAs(format));
    $('downloads').append(button);
  }
  for (const note of NOTES) {
    $(note).addEventListener('input', () => noteTyped(note));
    $(note).addEventListener('change', () => sendNote(note));
  }
  $('undo').addEventListener('click', undo);
  $('redo').addEventListener('click', redo);
  $('save').addEventListener('click', () => exportAs('xml'));
  $('use-code').addEventListener('click', () => start({ code: $('code').value.trim() }));
  $('code').addEventListener('keydown', (event) => { if (event.key === 'Enter') start({ code: $('code').value.trim() }); });
  $('family').addEventListener('change', () => start({ code: families.get($('family').value) }));
  $('language').addEventListener('change', () => {
    state.lang = $('language').value;
    labelPage();
    redraw().catch((error) => showMessages([error.message], 'error'));
  });
  $('open').addEventListener('change', async () => {
    const file = $('open').files[0];
    if (file) await start({ document: await file.text() });
    $('open').value = '';
  });
  $('symbol').addEventListener('click', (event) => {
    const field = event.target.closest('[data-click]');
    if (field) { event.stopPropagation(); fieldClicked(field.dataset.click, event); }
  });
  $('symbol').addEventListener('mouseover', (event) => {
    const field = event.target.closest('[data-hint]');
    if (field) showHint(field.dataset.hint);
  });
  $('plate').addEventListener('click', (event) => {
    const text = event.target.closest('[data-rename]');
    if (!text) return;
    const id = text.dataset.rename;
    const typed = window.prompt(pageText('rename'), state.answer.texts[id]);
    if (typed !== null) takeStep(id + '=' + typed);
  });
  $('plate').addEventListener('pointerdown', pressOnPlate);
  $('plate').addEventListener('pointerup', releaseOnPlate);
  document.addEventListener('pointerup', endDrag);
  document.addEventListener('click', (event) => { if (!$('menu').contains(event.target)) closeMenu(); });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') closeMenu();
    if ((event.ctrlKey || event.metaKey) && event.key === 'z') { event.preventDefault(); undo(); }
    if ((event.ctrlKey || event.metaKey) && event.key === 'y') { event.preventDefault(); redo(); }
  });
}

async function main() {
  state.lang = (navigator.language || 'pl').toLowerCase().startsWith('en') ? 'en' : 'pl';
  $('language').value = state.lang;
  labelPage();
  wire();
  updateButtons();
  await listFamilies();
  await start({ code: families.get($('family').value) });
}

main();
