// Hele kæden: the givens and the deviation table of a chain in either
// direction, one field per course, the marks with følgefejl, the worked
// chain and its sketch, all from the core.
import { announce, moment } from './exercise.js';

const $ = (id) => document.getElementById(id);

export class ChainScreen {
  constructor(core, { memory }) {
    this.core = core;
    this.memory = memory;
    this.drill = new core.ChainDrill();
    this.listeners = [];
    this.fields = [];
    for (let index = 0; index < 4; ++index) this.fields.push(this.makeField(index));
    $('ChainForm').addEventListener('submit', (event) => {
      event.preventDefault();
      this.check();
    });
    $('BtChainNy').addEventListener('click', () => this.newChain());
    for (const radio of [$('RbTilKompas'), $('RbTilSoekort')]) {
      radio.addEventListener('change', () => this.newChain());
    }
    this.posed = false;
  }

  onChecked(listener) {
    this.listeners.push(listener);
  }

  // The first chain is drawn when the screen is first shown, not while the
  // page starts.
  shown() {
    if (!this.posed) this.newChain(false);
    if (!this.drill.Checked()) this.fields[0].input.focus();
  }

  makeField(index) {
    const row = document.createElement('div');
    row.className = 'chain-field';
    const label = document.createElement('label');
    const input = document.createElement('input');
    input.type = 'text';
    input.id = `EdKurs${index + 1}`;
    input.inputMode = 'numeric';
    input.autocomplete = 'off';
    input.maxLength = 20;
    label.htmlFor = input.id;
    label.id = `LbKurs${index + 1}`;
    const mark = document.createElement('p');
    mark.id = `LbMaerke${index + 1}`;
    mark.className = 'mark';
    input.setAttribute('aria-describedby', mark.id);
    // Enter moves on to the next field; in the last it checks the chain.
    input.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      if (index + 1 < 4 && !this.drill.Checked()) this.fields[index + 1].input.focus();
      else this.check();
    });
    row.append(label, input, mark);
    $('ChainFields').append(row);
    return { label, input, mark };
  }

  newChain(focus = true) {
    this.posed = true;
    this.drill.Generate($('RbTilSoekort').checked ? 1 : 0);
    const givens = $('ChainGivens');
    givens.replaceChildren(
      ...this.drill.Givens().map((text) => {
        const item = document.createElement('li');
        item.textContent = text;
        return item;
      }),
    );
    const rows = $('TbDeviation').tBodies[0];
    rows.replaceChildren(
      ...this.drill.TableRows().map((cells) => {
        const row = document.createElement('tr');
        cells.forEach((text, column) => {
          const cell = document.createElement(column === 0 ? 'th' : 'td');
          if (column === 0) cell.scope = 'row';
          cell.textContent = text;
          row.append(cell);
        });
        return row;
      }),
    );
    this.drill.CourseNames().forEach((name, index) => {
      const field = this.fields[index];
      field.label.textContent = name;
      field.input.value = '';
      field.input.readOnly = false;
      field.mark.textContent = '';
      field.mark.className = 'mark';
    });
    $('LbBesked').textContent = '';
    $('LbRettet').textContent = '';
    $('BtRet').disabled = false;
    $('LbGennemregning').replaceChildren();
    $('PbSkitse').innerHTML = '';
    $('PbSkitse').hidden = true;
    $('PbSkitseTekst').textContent = '';
    this.showCounts();
    if (focus) this.fields[0].input.focus();
  }

  check() {
    if (this.drill.Checked()) return;
    const result = this.drill.Check(
      this.fields.map((field) => field.input.value),
      ...moment(),
    );
    if (result.badField >= 0) {
      announce($('LbBesked'), result.message);
      this.fields[result.badField].input.focus();
      return;
    }
    result.marks.forEach((mark, index) => {
      const field = this.fields[index];
      field.mark.textContent = mark.text;
      field.mark.className = `mark ${mark.right ? 'right' : 'wrong'}`;
      field.input.readOnly = true;
    });
    $('LbBesked').textContent = '';
    announce($('LbRettet'), result.marks.map((mark) => `${mark.name} ${mark.text}`).join('. '));
    // The mistakes named first, then the right working.
    const line = (text, className) => {
      const paragraph = document.createElement('p');
      paragraph.textContent = text;
      if (className) paragraph.className = className;
      return paragraph;
    };
    $('LbGennemregning').replaceChildren(
      ...result.mistakes.map((text) => line(text, 'mistake')),
      ...result.worked.map((text) => line(text)),
    );
    $('PbSkitse').innerHTML = result.sketch;
    $('PbSkitse').hidden = false;
    $('PbSkitseTekst').textContent = result.legend.join(', ');
    $('BtRet').disabled = true;
    this.showCounts();
    $('BtChainNy').focus();
    for (const listener of this.listeners) listener(result.records);
  }

  showCounts() {
    const counts = this.drill.Counts();
    $('LbKaeder').textContent = counts.chainsText;
    $('LbTrin').textContent = counts.stepsText;
  }
}
