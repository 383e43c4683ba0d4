// Øvelse: the exercise panel, the two answer buttons or the typed course,
// the verdict over the map, the explanation, the sketch, the exercise types
// and the statistics. Every text, rule and line comes from the core; this
// screen shows them and forwards the student's input.
const $ = (id) => document.getElementById(id);

// Now, as the history records a moment: milliseconds since 1970 UTC and the
// local clock's offset from UTC in seconds.
export function moment() {
  const now = new Date();
  return [now.getTime(), -now.getTimezoneOffset() * 60];
}

// Says a text in the live region; the same text twice is said twice.
export function announce(element, text) {
  if (element.textContent === text) element.textContent = '';
  requestAnimationFrame(() => {
    element.textContent = text;
  });
}

export class ExerciseScreen {
  constructor(core, { sound, memory, progress, help }) {
    this.core = core;
    this.sound = sound;
    this.memory = memory;
    this.progress = progress;
    this.help = help;
    this.drill = new core.Drill();
    this.listeners = [];
    this.buildTypeBoxes();

    $('BtMinus').addEventListener('click', () => this.answerButton(true));
    $('BtPlus').addEventListener('click', () => this.answerButton(false));
    $('BtNy').addEventListener('click', () => this.newExercise());
    $('CheckBox1').addEventListener('change', () => {
      this.showSketchPanel();
      this.keepSettings();
    });
    $('SkrivSelv1').addEventListener('change', () => {
      this.showAnswerSlot();
      this.keepSettings();
    });
    $('Lyd1').addEventListener('change', () => this.keepSettings());
    $('OevFejl1').addEventListener('change', () => this.keepSettings());
    $('BitBtn1').addEventListener('click', () => {
      location.hash = `hjaelp-${this.helpTopic()}`;
    });
    $('BtIndstil').addEventListener('click', () => this.chooseTypes());
    $('Statistik1').addEventListener('click', () => this.showStatistics());
    $('Panel1').addEventListener('submit', (event) => {
      event.preventDefault();
      this.enter();
    });
    // "+" and "-" answer by the buttons, as on the desktop.
    document.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.altKey || event.metaKey || !['+', '-'].includes(event.key)) return;
      const typing = event.target instanceof HTMLInputElement && event.target.type === 'text';
      const elsewhere = $('oevelse').hidden || document.querySelector('dialog[open]') !== null;
      if (elsewhere || typing || $('AnswerButtons').hidden) return;
      event.preventDefault();
      this.answerButton(event.key === '-');
    });
    $('EdSvar').addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.enter();
      }
    });
  }

  // The kept settings and history first, then the first exercise.
  async start() {
    await this.restore();
    this.newExercise();
  }

  // The help topic of the family on show.
  helpTopic() {
    return this.core.HelpTopicOf(this.drill.Panel().type) || '';
  }

  // Answers and settings go to whoever follows: the progress screen.
  onAnswer(listener) {
    this.listeners.push(listener);
  }

  buildTypeBoxes() {
    const group = $('GroupBox1');
    this.typeBoxes = [];
    for (let type = 0; type < 8; ++type) {
      const label = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.id = `OpgType${type + 1}`;
      box.checked = true;
      label.append(box, ` ${this.core.TypeCaption(type)}`);
      group.append(label);
      this.typeBoxes.push(box);
    }
    // A family's button ticks its two types alone.
    for (const button of document.querySelectorAll('#IndstilDlg [data-family]')) {
      button.addEventListener('click', () => {
        this.typeBoxes.forEach((box, type) => {
          box.checked = this.core.FamilyOf(type) === Number(button.dataset.family);
        });
      });
    }
    // "Alle" ticks every box, or clears them all when all are ticked.
    $('BtAlle').addEventListener('click', () => {
      const all = this.typeBoxes.every((box) => box.checked);
      for (const box of this.typeBoxes) box.checked = !all;
    });
  }

  enabledTypes() {
    return this.typeBoxes.reduce((mask, box, type) => (box.checked ? mask | (1 << type) : mask), 0);
  }

  settings() {
    return {
      sound: $('Lyd1').checked,
      sketch: $('CheckBox1').checked,
      types: this.typeBoxes.map((box) => box.checked),
      adaptive: $('OevFejl1').checked,
      typed: $('SkrivSelv1').checked,
    };
  }

  async restore() {
    const kept = await this.memory.settings();
    if (kept) {
      $('Lyd1').checked = kept.sound;
      $('CheckBox1').checked = kept.sketch;
      kept.types.forEach((on, type) => {
        this.typeBoxes[type].checked = on;
      });
      $('OevFejl1').checked = kept.adaptive;
      $('SkrivSelv1').checked = kept.typed;
    }
    for (const record of await this.memory.history()) {
      this.drill.Remember(record.kind, record.right);
    }
  }

  keepSettings() {
    this.memory.keepSettings(this.settings());
  }

  newExercise() {
    // The core enables all eight when none is; the boxes show what it used.
    const enabled = this.drill.PickType(this.enabledTypes(), $('OevFejl1').checked);
    this.typeBoxes.forEach((box, type) => {
      box.checked = (enabled.types & (1 << type)) !== 0;
    });
    this.drill.Pose(enabled.type);
    this.showExercise();
  }

  showExercise() {
    const panel = this.drill.Panel();
    $('LbOpgave').textContent = panel.task;
    $('LbGivet').textContent = panel.givenName;
    $('LbGivetValue').textContent = panel.givenValue;
    $('LbSatning').textContent = panel.factor;
    $('LbStromValue').textContent = panel.factorValue;
    $('LbRigtig').textContent = panel.rightName;
    $('BtMinus').textContent = panel.minus;
    $('BtPlus').textContent = panel.plus;
    $('LbRigtigValue').textContent = panel.rightValue;
    $('LbRigtigValue').hidden = true;
    $('Image1').hidden = false;
    $('Label3').hidden = true;
    $('LbForklaring').textContent = '';
    $('LbVerdictText').textContent = '';
    $('LbSvarBesked').textContent = '';
    $('EdSvar').value = '';
    this.answered = false;
    this.showAnswerSlot();
    this.showSketchPanel();
  }

  showAnswerSlot() {
    const typed = $('SkrivSelv1').checked;
    $('AnswerButtons').hidden = typed || this.answered;
    $('EdSvar').hidden = !typed || this.answered;
    $('LbSvarBesked').hidden = !typed || this.answered;
    $('LbRigtig').htmlFor = typed ? 'EdSvar' : '';
    if (typed && !this.answered) $('EdSvar').focus();
  }

  showSketchPanel() {
    const shown = this.answered || $('CheckBox1').checked;
    $('Panel2').hidden = !shown;
    if (shown) $('PaintBox1').innerHTML = this.drill.SketchSvg();
  }

  // Enter in the field answers; after the answer it gives a new exercise.
  enter() {
    if (this.answered) {
      this.newExercise();
      return;
    }
    if (!$('SkrivSelv1').checked) return;
    const course = this.core.ParseCourse($('EdSvar').value);
    if (course < 0) {
      announce($('LbSvarBesked'), this.core.CourseInputMessage());
      return;
    }
    this.show(this.drill.AnswerTyped(course));
  }

  answerButton(minus) {
    if (!this.answered) this.show(this.drill.AnswerButton(minus));
  }

  show(verdict) {
    this.answered = true;
    const label = $('Label3');
    label.textContent = verdict.text;
    label.className = `verdict ${verdict.right ? 'right' : 'wrong'}`;
    label.hidden = false;
    $('Image1').hidden = true;
    $('LbRigtigValue').hidden = false;
    $('LbSvarBesked').textContent = '';
    announce($('LbVerdictText'), verdict.text);
    $('LbForklaring').textContent = verdict.explanation.join('\n');
    this.showAnswerSlot();
    this.showSketchPanel();
    $('BtNy').focus();
    if ($('Lyd1').checked) this.sound.play(verdict.right);
    const record = this.drill.Record(...moment());
    for (const listener of this.listeners) listener(record);
  }

  // Cancelling keeps what the student ticked, as on the desktop; only a
  // confirmed choice poses an exercise of it, at once: the form's submit
  // comes with the click, the dialog's close event only later.
  chooseTypes() {
    const dialog = $('IndstilDlg');
    dialog.querySelector('form').onsubmit = (event) => {
      if (event.submitter?.value !== 'ok') return;
      this.drill.TypesChosen();
      this.newExercise();
    };
    dialog.onclose = () => {
      this.keepSettings();
      $('BtIndstil').focus();
    };
    dialog.returnValue = '';
    dialog.showModal();
  }

  showStatistics() {
    const dialog = $('StatDlg');
    const lines = $('StatLines');
    lines.replaceChildren(
      ...this.drill.StatisticsLines().map((line) => {
        const paragraph = document.createElement('p');
        paragraph.textContent = line;
        return paragraph;
      }),
    );
    dialog.onclose = () => {
      if (dialog.returnValue === 'reset') this.drill.ResetCounts();
      $('Statistik1').focus();
    };
    dialog.returnValue = '';
    dialog.showModal();
  }
}
