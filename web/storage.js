// The record's folder is kept in the browser's IndexedDB: mounted at /save and loaded
// before the game starts, stored again by the game after each write (LastingStorage).
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  // No home folder: the picture rasters a desktop keeps in ~/.cache would only fill memory here.
  if (typeof ENV === "object") ENV["HOME"] = "";
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("stored-record");
  FS.syncfs(true, function (err) {
    if (err) {
      // Played on a fresh record, which is then never stored over the one kept there.
      Module.swStorageUnreadable = true;
      console.warn("save: the stored record could not be read: " + err);
    }
    removeRunDependency("stored-record");
  });
});
