// The page around the game: waits for the game's fonts before the first frame, offers the hooks that
// tests and benchmarks use (window.brainwheel), and registers the service worker that keeps the game
// playable offline after the first visit.
(function () {
  var hooks = window.brainwheel = window.brainwheel || {trace: [], log: []};
  hooks.verbose = /[?&]verbose\b/.test(location.search);

  window.Module = {
    canvas: document.getElementById('game'),
    preRun: [function () {
      if (!document.fonts || !document.fonts.load) return;
      Module.addRunDependency('fonts');
      Promise.all([document.fonts.load('bold 32px "BrainWheel Sans"'), document.fonts.load('32px "BrainWheel Sans"')])
        .catch(function () {}) // drawn in the page's own sans-serif then
        .then(function () { Module.removeRunDependency('fonts'); });
    }],
    onRuntimeInitialized: function () {
      var text = function (name, types, values) { return Module.ccall(name, 'string', types, values); };
      hooks.dump = function () { return JSON.parse(text('bw_hook_dump', [], [])); };
      hooks.pagePoint = function (x, y) { return JSON.parse(text('bw_hook_page_point', ['number', 'number'], [x, y])); };
      hooks.stats = function (reset) { return JSON.parse(text('bw_hook_stats', ['number'], [reset ? 1 : 0])); };
      hooks.runtimeReady = performance.now(); // for the benchmarks: the program is loaded
      hooks.ready = true;
    },
    print: function (line) { if (hooks.verbose) console.log(line); },
    printErr: function (line) { console.error(line); }
  };

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.error('Brain Wheel plays online only here: ' + error);
      });
    });
  }
})();
