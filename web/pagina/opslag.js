// The results folder (/gegevens: the top 10 in scores1.dat, the progress in voortgang.dat, in the
// desktop's formats) kept in IndexedDB through the module's IDBFS. Saved after every step of the
// exercise; the browser is asked to keep the data for good.

const MAP = "/gegevens";

export class Opslag {
  constructor(FS) {
    this.FS = FS;
    this.bezig = null;
    this.nogEens = false;
    this.werkt = true;
    this.gelezen = false;  // the folder has been read from IndexedDB (or cannot be)
    this.belofte = null;  // settles when it has
  }

  // Mounts and reads the folder; returns `bericht` when nothing can be kept.
  async open(bericht) {
    const FS = this.FS;
    FS.mkdir(MAP);
    FS.mount(FS.filesystems.IDBFS, {}, MAP);
    navigator.storage?.persist?.().catch(() => {});
    try {
      await this.sync(true);
      return null;
    } catch {
      this.werkt = false;
      return bericht;
    } finally {
      this.gelezen = true;
    }
  }

  sync(laden) {
    return new Promise((klaar, mis) => this.FS.syncfs(laden, (fout) => (fout ? mis(fout) : klaar())));
  }

  // Writes what changed to IndexedDB; a save asked for while one runs follows it.
  bewaar() {
    if (!this.werkt) return Promise.resolve();
    if (this.bezig) {
      this.nogEens = true;
      return this.bezig;
    }
    this.bezig = this.sync(false)
      .catch(() => {})
      .then(() => {
        this.bezig = null;
        if (this.nogEens) {
          this.nogEens = false;
          return this.bewaar();
        }
      });
    return this.bezig;
  }

  // Resolves when everything asked so far is in IndexedDB (for tests and before leaving).
  async klaar() {
    while (this.bezig) await this.bezig;
  }
}
