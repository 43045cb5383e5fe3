// The page around the game: once the loading screen is up, fetches the program (game.wasm), its assets
// (game.data) and the game's fonts, showing the bytes received on the loading screen's bar, compiles
// the program while it arrives, starts game.js once the assets are in, waits for the game's fonts
// before the first frame, fetches the own art and voices of the language in use (lang/CODE.data, and
// another language's when the player chooses it), starts the game once it is loaded (on the player's
// first touch where sound needs one), offers the hooks that tests and benchmarks use
// (window.brainwheel), and registers the service worker that keeps the game playable offline after the
// first visit.
(function () {
  var hooks = window.brainwheel = window.brainwheel || {trace: [], log: []};
  hooks.verbose = /[?&]verbose\b/.test(location.search);

  // The page's own texts in each language the game speaks, written in by the build from po/LANG.po.
  var PAGE_TEXTS = /*@PAGE_TEXTS@*/{};
  var LANGUAGE_ITEM = 'brainwheel.language';
  function pageText(text) {
    var texts = PAGE_TEXTS[document.documentElement.lang];
    return (texts && texts[text]) || text;
  }
  // The page speaks the game's language: the player's last choice, else the first of the browser's
  // that the game has texts for, else English; the game says so again once it runs.
  hooks.useLanguage = function (code) {
    document.documentElement.lang = code;
    var bar = document.getElementById('bar'), hint = document.querySelector('#turn p');
    if (bar) bar.setAttribute('aria-label', pageText('Loading')); // gone once the game is up
    if (hint) hint.textContent = pageText('Turn your phone upright to play');
    var play = document.getElementById('play'), help = document.getElementById('how-to-play');
    if (play) play.textContent = pageText('Tap to play');
    if (help) help.textContent = pageText('Six brain-training games on a wheel. Tab and the arrow keys move between the controls, Enter or Space presses the one chosen, Escape or Backspace goes back. In the fifteen puzzles the arrows slide the tiles. With a game pad, the D-pad moves, A presses and B goes back.');
    try { localStorage.setItem(LANGUAGE_ITEM, code); } catch (e) {} // a page without storage keeps it for the visit
  };
  (function () {
    var wanted = [];
    try { wanted.push(localStorage.getItem(LANGUAGE_ITEM) || ''); } catch (e) {}
    wanted = wanted.concat(navigator.languages || [navigator.language || '']);
    for (var i = 0; i < wanted.length; ++i) {
      var code = String(wanted[i] || '').toLowerCase().split(/[-_]/)[0];
      if (code === 'en' || PAGE_TEXTS[code]) return hooks.useLanguage(code);
    }
    hooks.useLanguage('en');
  })();

  var loading = document.getElementById('loading');
  var bar = document.querySelector('#bar');
  var sizes = JSON.parse(loading.getAttribute('data-bytes'));
  var received = {};
  var shown = -1;
  function progress(name, bytes) {
    received[name] = bytes;
    var total = 0, have = 0;
    for (var file in sizes) {
      total += sizes[file];
      have += Math.min(received[file] || 0, sizes[file]);
    }
    var percent = Math.floor(100 * have / total);
    if (percent === shown) return;
    shown = percent;
    bar.firstChild.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
    hooks.progress = percent;
  }
  progress('', 0);

  function fail(text) {
    console.error(text);
    hooks.error = text;
    document.getElementById('message').textContent = text;
  }

  // Sound: browsers let a page start it only from the player's gesture (a touch, a click or a key), so the
  // game's audio context is made and resumed on the first one (hooks.audio: the game plays through it
  // from then on). Until the game plays, gestures are the page's and never reach the game. Once the game
  // is loaded, a visit whose sound may start already (a gesture came while it loaded, the browser lets
  // the page play, as for an app launched by a touch) starts at once; any other asks for one touch
  // ("Tap to play") and starts on it, so the intro is heard.
  var Context = window.AudioContext || window.webkitAudioContext;
  var playButton = document.getElementById('play');
  function openAudio(inGesture) {
    if (!hooks.audioContext && Context) {
      try {
        hooks.audioContext = new Context();
      } catch (error) {
        Context = null; // no sound here: the game plays silent
      }
    }
    var context = hooks.audioContext;
    if (context && context.state !== 'running') context.resume().catch(function () {});
    if (context && inGesture) hooks.audio = context;
    return context;
  }
  function play() {
    if (hooks.playing) return;
    hooks.playing = true;
    loading.classList.remove('asking');
  }
  ['touchstart', 'touchend', 'pointerdown', 'pointerup', 'mousedown', 'mouseup', 'keydown'].forEach(function (name) {
    window.addEventListener(name, function (event) {
      if (hooks.playing) return;
      event.stopImmediatePropagation(); // registered before the game's own listeners: they never see it
      if (name === 'touchstart' || name === 'pointerdown' || name === 'mousedown' || event.key === 'Tab') return;
      openAudio(true);
      if (hooks.askedForTouch && (name !== 'keydown' || event.key === 'Enter' || event.key === ' ')) play();
    }, true);
  });
  // Called by the game once its first scene is built; its frames wait for hooks.playing.
  hooks.loaded = function () {
    var context = openAudio(false);
    var policy = navigator.getAutoplayPolicy ? navigator.getAutoplayPolicy('audiocontext') : '';
    if (!context || context.state === 'running' || policy === 'allowed') {
      if (context) hooks.audio = context;
      return play();
    }
    // Where the browser lets the page play, the context starts within moments; elsewhere it waits for a
    // gesture, and the page asks for one.
    context.resume().then(function () {
      hooks.audio = context;
      play();
    }, function () {});
    setTimeout(function () {
      if (hooks.playing) return;
      hooks.askedForTouch = true;
      loading.classList.add('asking');
      playButton.hidden = false;
    }, 300);
  };

  // A file of the site, counting its bytes as they come; resolves to a Response of the same bytes.
  function fetchCounted(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      if (!response.body || !window.ReadableStream) {
        return response.arrayBuffer().then(function (bytes) {
          progress(name, bytes.byteLength);
          return new Response(bytes, {headers: {'Content-Type': response.headers.get('Content-Type') || ''}});
        });
      }
      var reader = response.body.getReader(), count = 0;
      var stream = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) return controller.close();
            count += chunk.value.byteLength;
            progress(name, count);
            controller.enqueue(chunk.value);
          });
        }
      });
      return new Response(stream, {headers: {'Content-Type': response.headers.get('Content-Type') || ''}});
    });
  }

  // The downloads start once the loading screen is up: its first paint waits for nothing but the page.
  // (A hidden page draws no frames: the timer starts them there.)
  var painted = new Promise(function (resolve) {
    requestAnimationFrame(function () { setTimeout(resolve, 0); });
    setTimeout(resolve, 200);
  });
  var startPack = painted.then(function () { return fetchStartPack(document.documentElement.lang); });
  var fonts = painted.then(function () {
    // The game's fonts come beside the program, not after it; game.js too, for when the assets are in.
    var script = document.createElement('link');
    script.rel = 'preload';
    script.as = 'script';
    script.href = 'game.js';
    document.head.appendChild(script);
    if (!document.fonts || !document.fonts.load) return;
    return Promise.all([document.fonts.load('bold 32px "BrainWheel Sans"'), document.fonts.load('32px "BrainWheel Sans"')])
      .catch(function () {}); // drawn in the page's own sans-serif then
  });
  // The program compiles while it downloads (off the page's thread where the browser can).
  var compiled = painted.then(function () { return fetchCounted('game.wasm'); }).then(function (response) {
    if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(response);
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  var assets = painted.then(function () { return fetchCounted('game.data'); })
    .then(function (response) { return response.arrayBuffer(); });

  // The game's WebGL context is made while the program downloads: without a GPU that takes tens of
  // milliseconds, which would otherwise hold the game's start. The game draws with this one
  // (hooks.drawingContext) and makes its own where the page could not; the attributes are the game's
  // (library_brainwheel_draw.js), as the browser keeps those the context was first made with.
  function openDrawingContext() {
    try {
      hooks.drawingContext = document.getElementById('game').getContext('webgl', {
        alpha: false, antialias: false, depth: false, stencil: false, premultipliedAlpha: true,
        preserveDrawingBuffer: false});
    } catch (error) {
      hooks.drawingContext = null; // the game says so when it starts
    }
  }
  painted.then(openDrawingContext);

  window.Module = {
    canvas: document.getElementById('game'),
    instantiateWasm: function (imports, receive) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      }).catch(function (error) { fail(pageText('Brain Wheel cannot start: ') + error); });
      return {}; // the exports follow through receive
    },
    // game.js is started once the assets are in: they are handed to it here.
    getPreloadedPackage: function () { return hooks.assetBytes; },
    preRun: [function () {
      hooks.assetBytes = null; // in the program's file system now
      Module.addRunDependency('fonts');
      fonts.then(function () { Module.removeRunDependency('fonts'); });
      // The first scene is built in the page's language: its pack is in (or cannot come) first.
      Module.addRunDependency('language');
      startPack.then(function () { Module.removeRunDependency('language'); });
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

  assets.then(function (bytes) {
    hooks.assetBytes = bytes;
    var script = document.createElement('script');
    script.src = 'game.js';
    script.onerror = function () { fail(pageText('Brain Wheel cannot start: ') + 'game.js'); };
    document.body.appendChild(script);
  }).catch(function (error) { fail(pageText('Brain Wheel cannot start: ') + error.message); });
  compiled.catch(function (error) { fail(pageText('Brain Wheel cannot start: ') + error.message); });

  // Each language's own art and voices (the words drawn in the menu's art, the spoken names) are a pack
  // of their own, lang/CODE.data, fetched only for the language in use: the page's language at start,
  // beside game.data, and a language the player chooses in the game. The game asks for a language's
  // pack through hooks.languagePack before it builds a scene in it, and writes its files into its file
  // system once they are in; a pack that cannot come leaves the game in the English art.
  var LANGUAGE_PACKS = /*@LANGUAGE_PACKS@*/{}; // code -> bytes, written in by the build
  var languagePacks = {}; // code -> {files: [{path, bytes}] once read, failed, written, settled: Promise}
  /** The pack of `code` as it stands (fetching it when first asked); null when the language has none. */
  hooks.languagePack = function (code) {
    if (!Object.prototype.hasOwnProperty.call(LANGUAGE_PACKS, code)) return null;
    if (!languagePacks[code]) languagePacks[code] = fetchLanguagePack(code);
    return languagePacks[code];
  };
  function fetchLanguagePack(code) {
    var name = 'lang/' + code + '.data', pack = {files: null, failed: false, written: false};
    if (!hooks.ready) sizes[name] = LANGUAGE_PACKS[code]; // fetched while the game loads: on the bar too
    pack.settled = fetchCounted(name).then(function (response) { return response.arrayBuffer(); })
      .then(function (bytes) {
        try {
          pack.files = hooks.readLanguagePack(bytes, code);
        } catch (error) {
          console.error(error.message); // a pack the build did not make
          pack.failed = true;
        }
      }, function (error) {
        pack.failed = true; // offline, never fetched before: the game says so in its log
        if (hooks.verbose) console.log(name + ': ' + error.message);
      });
    return pack;
  }
  function fetchStartPack(code) {
    var pack = hooks.languagePack(code);
    return pack && pack.settled;
  }
  // Refuses a pack whose index does not match its bytes or names a file outside its own language's folder.
  var PACK_PATH = /^lang\/[a-z]{2,3}(\/[A-Za-z0-9_.-]+)+$/;
  /** The files of a language pack (tools/web_lang_packs.py writes them): [{path, bytes}]; throws what is wrong. */
  hooks.readLanguagePack = function (buffer, code) {
    var all = new Uint8Array(buffer), name = 'lang/' + code + '.data';
    var fault = function (what) { throw new Error(name + ': ' + what); };
    if (all.length < 8 || String.fromCharCode(all[0], all[1], all[2], all[3]) !== 'BWLP') fault('not a language pack');
    var indexEnd = 8 + new DataView(buffer).getUint32(4, true);
    if (indexEnd > all.length) fault('its index runs past its end');
    var index;
    try {
      index = JSON.parse(new TextDecoder().decode(all.subarray(8, indexEnd)));
    } catch (error) {
      fault('its index is not JSON');
    }
    if (!Array.isArray(index)) fault('its index is not a list');
    var at = indexEnd, files = [];
    index.forEach(function (entry) {
      var path = Array.isArray(entry) ? entry[0] : undefined, size = Array.isArray(entry) ? entry[1] : undefined;
      var parts = typeof path === 'string' ? path.split('/') : [];
      if (!PACK_PATH.test(path) || parts[1] !== code || parts.indexOf('..') >= 0 || parts.indexOf('.') >= 0)
        fault('a file outside its language\'s folder: ' + JSON.stringify(path));
      if (!Number.isInteger(size) || size < 0 || at + size > all.length) fault(path + ' runs past its end');
      files.push({path: path, bytes: all.subarray(at, at + size)});
      at += size;
    });
    if (at !== all.length) fault('bytes after its last file');
    return files;
  };

  // The service worker keeps what this first visit fetched (it asks the browser's cache first), so the
  // game is downloaded once; it is registered once the game runs, not to compete with its download.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    var register = function () {
      navigator.serviceWorker.register('sw.js').catch(function (error) {
        console.error('Brain Wheel plays online only here: ' + error);
      });
    };
    Promise.all([compiled, assets, startPack]).then(function () {
      if (document.readyState === 'complete') register();
      else window.addEventListener('load', register);
    }, function () {});
  }
})();
