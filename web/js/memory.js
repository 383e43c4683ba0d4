// "Husk min fremgang": the answers and the settings kept in the browser's
// IndexedDB, and only while the student has switched it on. Off, there is
// no database at all: switching off deletes it, and nothing is opened that
// would create one.
const Name = 'stevnaro';
const Answers = 'answers';
const Settings = 'settings';

function done(request) {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

function openDatabase() {
  const request = indexedDB.open(Name, 1);
  request.onupgradeneeded = () => {
    request.result.createObjectStore(Answers, { autoIncrement: true });
    request.result.createObjectStore(Settings);
  };
  return done(request);
}

export class Memory {
  constructor(database) {
    this.database = database;
    this.fault = '';
  }

  // Memory is on when the database is there from an earlier visit; listed
  // is the browser's list of databases when the page has asked already.
  static async open(listed) {
    try {
      const databases = await (listed ?? indexedDB.databases());
      if (databases?.some((database) => database.name === Name)) {
        return new Memory(await openDatabase());
      }
    } catch {
      // A browser that refuses storage (a private window) drills without it.
    }
    return new Memory(null);
  }

  get on() {
    return this.database !== null;
  }

  async switchOn(settings) {
    if (this.on) return;
    try {
      this.database = await openDatabase();
      await this.keepSettings(settings);
    } catch {
      this.database = null;
      this.fault = 'Din fremgang kan ikke gemmes i denne browser.';
    }
  }

  async switchOff() {
    if (!this.on) return;
    this.database.close();
    this.database = null;
    await done(indexedDB.deleteDatabase(Name)).catch(() => {});
  }

  store(name, mode) {
    return this.database.transaction(name, mode).objectStore(name);
  }

  async record(records) {
    if (!this.on || records.length === 0) return;
    const transaction = this.database.transaction(Answers, 'readwrite');
    for (const record of records) transaction.objectStore(Answers).add(record);
    await new Promise((resolve) => {
      transaction.oncomplete = resolve;
      transaction.onerror = resolve;
    });
  }

  async history() {
    return this.on ? done(this.store(Answers, 'readonly').getAll()) : [];
  }

  async clearHistory() {
    if (this.on) await done(this.store(Answers, 'readwrite').clear());
  }

  async settings() {
    return this.on ? done(this.store(Settings, 'readonly').get('settings')) : undefined;
  }

  async keepSettings(settings) {
    if (this.on) await done(this.store(Settings, 'readwrite').put(settings, 'settings'));
  }
}
