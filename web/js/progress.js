// Fremgang: this visit's answers per exercise type, and with "Husk min
// fremgang" on, all time from the browser's own database, the plot of the
// last 30 days, export as CSV and deleting. The figures, the plot and the
// file are the core's; this screen only gathers the answers.
import { moment } from './exercise.js';

const $ = (id) => document.getElementById(id);

function element(name, text) {
  const made = document.createElement(name);
  if (text !== undefined) made.textContent = text;
  return made;
}

export class ProgressScreen {
  constructor(core, memory) {
    this.core = core;
    this.memory = memory;
    this.run = [];
    $('HuskFremgang1').checked = memory.on;
    $('HuskFremgang1').addEventListener('change', () => this.switchMemory());
    $('BtEksport').addEventListener('click', () => this.export());
    $('BtSlet').addEventListener('click', () => this.deleteHistory());
  }

  follow(exercise, chain) {
    this.exercise = exercise;
    exercise.onAnswer((record) => this.answered([record]));
    chain.onChecked((records) => this.answered(records));
  }

  async answered(records) {
    this.run.push(...records);
    await this.memory.record(records);
    if (!$('fremgang').hidden) await this.refresh();
  }

  shown() {
    return this.refresh();
  }

  async switchMemory() {
    if ($('HuskFremgang1').checked) {
      await this.memory.switchOn(this.exercise.settings());
    } else {
      await this.memory.switchOff();
    }
    $('HuskFremgang1').checked = this.memory.on;
    await this.refresh();
  }

  async refresh() {
    const history = this.memory.on ? await this.memory.history() : null;
    const drill = this.exercise.drill;
    const view = this.core.ProgressView(this.run, history, drill.Asked(), drill.Right(), ...moment());
    $('LbHukommelse').textContent =
      this.memory.fault || $('LbHukommelse').dataset[this.memory.on ? 'on' : 'off'];
    for (const cell of document.querySelectorAll('#TabelTyper .all-time')) cell.hidden = !this.memory.on;
    $('TabelTyper').tBodies[0].replaceChildren(
      ...view.rows.map((row) => {
        const line = document.createElement('tr');
        row.cells.forEach((text, column) => {
          const cell = element(column === 0 ? 'th' : 'td', text);
          if (column === 0) cell.scope = 'row';
          line.append(cell);
        });
        if (row.marksSpoken) line.lastElementChild.setAttribute('aria-label', row.marksSpoken);
        return line;
      }),
    );
    $('PlotBox').hidden = !view.plot;
    $('Plot1').innerHTML = view.plot ?? '';
    $('LbKarakter').textContent = view.gradeLine;
    $('BtEksport').hidden = !this.memory.on;
    $('BtSlet').hidden = !this.memory.on;
  }

  async export() {
    const csv = this.core.HistoryCsv(await this.memory.history());
    const link = element('a');
    link.href = URL.createObjectURL(new Blob([csv], { type: 'text/csv;charset=utf-8' }));
    // The local date, written the ISO way as the desktop's file name has it.
    link.download = `stevnaro-historik-${new Date().toLocaleDateString('sv-SE')}.csv`;
    link.click();
    URL.revokeObjectURL(link.href);
  }

  async deleteHistory() {
    if (!window.confirm($('BtSlet').dataset.question)) return;
    await this.memory.clearHistory();
    await this.refresh();
  }
}
