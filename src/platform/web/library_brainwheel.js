// The browser's side of the web backend, linked with --js-library: the state every part shares (BW),
// WebAudio, localStorage, links, the page's back button and the hooks that tests and benchmarks read
// (window.brainwheel); library_brainwheel_draw.js draws. The C++ side declares these functions in
// src/platform/web/JsBridge.h.

var LibraryBrainWheel = {
  $BW__deps: ['$FS', 'malloc'],
  $BW: {
    canvas: null,
    gl: null,
    buffer: null,
    indices: null,
    indexQuads: 0,
    wideIndices: false,
    viewSize: null,
    textures: [null], // id -> {texture, state}; 0 is the white texture of plain quads
    textCanvas: null,
    fontsGeneration: 0,
    decoder: null, // the offline context that decodes the clips
    clips: [null], // id -> {buffer, pending: [volumes]}
    backPresses: 0,
    leaving: false,
    hooks: null,

    // States of a texture: loading, ready, failed.
    LOADING: 0, READY: 1, FAILED: 2,

    page: function () {
      if (!BW.hooks) {
        BW.hooks = window.brainwheel = window.brainwheel || {};
        BW.hooks.trace = BW.hooks.trace || [];
        BW.hooks.log = BW.hooks.log || [];
      }
      return BW.hooks;
    },

    shader: function (gl, type, source) {
      var shader = gl.createShader(type);
      gl.shaderSource(shader, source);
      gl.compileShader(shader);
      if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
      return shader;
    },

    newTexture: function (source) {
      var gl = BW.gl;
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      return texture;
    },

    slot: function (list, entry) {
      for (var i = 1; i < list.length; ++i) if (!list[i]) { list[i] = entry; return i; }
      list.push(entry);
      return list.length - 1;
    },

    font: function (size, bold) {
      return (bold ? 'bold ' : '') + size + 'px "BrainWheel Sans", "BrainWheel Fallback", sans-serif';
    },

    context2d: function () {
      if (!BW.textCanvas) BW.textCanvas = document.createElement('canvas');
      return BW.textCanvas.getContext('2d');
    },

    // Chinese text is drawn from the fallback font, fetched the first time such a text shows; texts
    // drawn before it arrived are drawn again once it is there.
    fallbackAsked: false,

    // A string for the C++ side, which frees it.
    cString: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    },

    // The context that plays: the page's (page.js), once sound may start (from the player's first gesture
    // on, or at once where the browser lets the page play); null before.
    audio: function () {
      return BW.page().audio || null;
    },

    playBuffer: function (buffer, level) {
      var audio = BW.audio();
      var source = audio.createBufferSource();
      source.buffer = buffer;
      var gain = audio.createGain();
      gain.gain.value = level;
      source.connect(gain);
      gain.connect(audio.destination);
      source.start();
      BW.page().soundsPlayed = (BW.page().soundsPlayed || 0) + 1;
    },
    askFallback: function (text) {
      if (BW.fallbackAsked || !/[\u2e80-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]/.test(text) || !document.fonts) return;
      BW.fallbackAsked = true;
      // Offline before the font was ever fetched, the text stays in the browser's own face.
      document.fonts.load(BW.font(32, false), text).then(function () { BW.fontsGeneration++; }, function () {});
    }
  },

  // Clips are decoded at once, off the page's thread, by an offline context (which costs nothing to
  // make); the context that plays them is the page's, opened at the player's first touch, click or key
  // (browsers start sound only then) or once the game is loaded where the browser lets it play.
  bw_audio_load: function (path) {
    var entry = {buffer: null, pending: []};
    var id = BW.slot(BW.clips, entry);
    var Offline = window.OfflineAudioContext || window.webkitOfflineAudioContext;
    if (!Offline) return id;
    if (!BW.decoder) BW.decoder = new Offline(1, 1, 48000); // Opus's own rate
    try {
      var file = UTF8ToString(path);
      var bytes = FS.readFile(file);
      BW.decoder.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength),
        function (buffer) {
          entry.buffer = buffer;
          if (BW.audio()) entry.pending.forEach(function (volume) { BW.playBuffer(buffer, volume); });
          entry.pending = [];
          BW.page().clipsDecoded = (BW.page().clipsDecoded || 0) + 1;
        },
        function (error) {
          entry.pending = [];
          console.error('cannot decode ' + file + ': ' + error);
        });
    } catch (error) {
      // A clip that cannot be read stays silent; the C++ side has said so.
    }
    return id;
  },

  bw_audio_play: function (id, volume) {
    var entry = BW.clips[id];
    if (!entry || !BW.audio()) return; // nothing sounds before sound may start
    if (entry.buffer) BW.playBuffer(entry.buffer, volume);
    else entry.pending.push(volume); // decoding: it sounds as soon as it can
  },

  bw_audio_running: function () {
    var audio = BW.audio();
    return audio && audio.state === 'running' ? 1 : 0;
  },

  // The game is loaded: the page (page.js) starts it, at once or on the player's first touch. A page
  // without that part lets it play at once.
  bw_game_loaded: function () {
    var page = BW.page();
    if (typeof page.loaded === 'function') page.loaded();
    else page.playing = true;
  },

  bw_game_may_play: function () {
    return BW.page().playing ? 1 : 0;
  },

  bw_storage_get__deps: ['malloc'],
  bw_storage_get: function (key) {
    try {
      var value = window.localStorage.getItem(UTF8ToString(key));
      return value === null ? 0 : BW.cString(value);
    } catch (error) {
      return 0; // storage switched off: the game starts from defaults
    }
  },

  bw_storage_set: function (key, value) {
    try {
      window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    } catch (error) {
      return 0; // full or switched off: the engine keeps the values and tries again
    }
  },

  // The screen stays on while the game shows (where the browser lets a page ask: the Wake Lock API).
  bw_keep_screen_on: function () {
    if (!navigator.wakeLock) return;
    var ask = function () {
      if (document.visibilityState === 'visible') navigator.wakeLock.request('screen').catch(function () {});
    };
    ask();
    document.addEventListener('visibilitychange', ask); // the lock goes when the page hides
  },

  bw_when_idle: function () {
    var run = function () { Module['_bw_idle_run'](); };
    if (window.requestIdleCallback) window.requestIdleCallback(run, {timeout: 2000});
    else setTimeout(run, 50);
  },

  // The page's live region (role="status"): a screen reader says what is put there. The same words
  // twice in a row (a name said again) are said again too.
  bw_page_language: function (language) {
    var code = UTF8ToString(language);
    if (window.brainwheel && window.brainwheel.useLanguage) window.brainwheel.useLanguage(code);
  },

  // A language's own art and voices: 0 in the file system (or the language has none of its own), 1 on
  // their way, 2 they cannot come. The page (page.js) fetches and reads the language's pack; its files
  // are written under the assets folder `root` here, the first time they are asked for once in.
  bw_language_assets: function (language, root) {
    var page = BW.page(), code = UTF8ToString(language);
    var pack = typeof page.languagePack === 'function' ? page.languagePack(code) : null;
    if (!pack || pack.written) return 0;
    if (pack.failed) return 2;
    if (!pack.files) return 1;
    var folder = UTF8ToString(root);
    try {
      pack.files.forEach(function (file) {
        var path = folder + '/' + file.path;
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, file.bytes);
      });
    } catch (error) {
      console.error('lang/' + code + '.data: cannot be written: ' + error);
      pack.failed = true;
      return 2;
    }
    pack.files = null;
    pack.written = true;
    page.languagesIn = (page.languagesIn || []).concat([code]);
    return 0;
  },

  bw_announce: function (text) {
    var region = document.getElementById('announce');
    if (!region) return;
    var value = UTF8ToString(text);
    region.textContent = region.textContent === value ? value + '\u00a0' : value;
    var said = BW.page().announced = BW.page().announced || [];
    said.push(value);
    if (said.length > 200) said.splice(0, said.length - 200);
  },

  bw_storage_remove: function (key) {
    try {
      window.localStorage.removeItem(UTF8ToString(key));
    } catch (error) {
    }
  },

  // Links the game gives (its store pages) open in a new tab; only web links, never script or data URLs.
  bw_open_url: function (url) {
    var target = UTF8ToString(url);
    if (!/^https?:\/\//i.test(target)) return 0;
    window.open(target, '_blank', 'noopener,noreferrer');
    BW.page().opened = (BW.page().opened || []).concat([target]);
    return 1;
  },

  bw_language__deps: ['malloc'],
  bw_language: function () {
    var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
    return BW.cString(Array.prototype.join.call(languages, ':') || 'en');
  },

  // The browser's back button is the game's back key: a guard entry in the history takes it, and is
  // put back each time.
  bw_watch_back: function () {
    if (!window.history || !history.pushState) return;
    history.replaceState({brainwheel: 'base'}, '');
    history.pushState({brainwheel: 'guard'}, '');
    window.addEventListener('popstate', function () {
      if (BW.leaving) return;
      BW.backPresses++;
      history.pushState({brainwheel: 'guard'}, '');
    });
  },

  // Game pads through the Gamepad API, polled once a frame: the standard mapping's A, B, Start, Back
  // (select), the shoulders and the D-pad, with the left stick as the D-pad too. Changes since the last
  // poll are written as (button, down) pairs, buttons numbered as the game's PadButton.
  bw_pad_changes: function (changes, most) {
    if (!navigator.getGamepads) return 0;
    var pads = navigator.getGamepads();
    var held = BW.padsHeld = BW.padsHeld || {};
    var count = 0;
    for (var p = 0; p < pads.length; ++p) {
      var pad = pads[p];
      if (!pad || !pad.connected) continue;
      var pressed = function (i) { return !!(pad.buttons[i] && pad.buttons[i].pressed); };
      var x = pad.axes[0] || 0, y = pad.axes[1] || 0;
      var now = [false, pressed(0), pressed(1), pressed(9), pressed(8), pressed(4), pressed(5),
                 pressed(12) || y < -0.5, pressed(13) || y > 0.5, pressed(14) || x < -0.5, pressed(15) || x > 0.5];
      var before = held[pad.index] || [];
      for (var b = 1; b < now.length && count < most; ++b) {
        if (now[b] === !!before[b]) continue;
        HEAP32[(changes >> 2) + 2 * count] = b;
        HEAP32[(changes >> 2) + 2 * count + 1] = now[b] ? 1 : 0;
        ++count;
      }
      held[pad.index] = now;
    }
    return count;
  },

  bw_back_presses: function () {
    var count = BW.backPresses;
    BW.backPresses = 0;
    return count;
  },

  // The game's own two entries (the page and the guard) are all a tab opened on the game holds.
  bw_can_leave: function () {
    return window.history && history.length > 2 ? 1 : 0;
  },

  // The game quit: leave the page the way the player came (where there is one).
  bw_leave: function () {
    BW.leaving = true;
    if (window.history && history.length > 2) history.go(-2);
    setTimeout(function () { BW.leaving = false; }, 500);
  },

  bw_log: function (line, error) {
    var text = UTF8ToString(line);
    var log = BW.page().log;
    log.push(text);
    if (log.length > 2000) log.splice(0, log.length - 2000);
    if (error) console.error(text);
    else if (BW.page().verbose) console.log(text);
  },

  // The trace: JSON lines kept for tests (the last 20000), given to a listener, or printed when the page
  // was opened with ?trace.
  bw_trace: function (line) {
    var text = UTF8ToString(line);
    var page = BW.page();
    page.trace.push(text);
    if (page.trace.length > 20000) page.trace.splice(0, page.trace.length - 20000);
    if (typeof page.onTrace === 'function') page.onTrace(text);
    if (/[?&]trace\b/.test(location.search)) console.log(text);
  },

  bw_frame_drawn: function (milliseconds) {
    var page = BW.page();
    if (page.firstFrame === undefined) {
      page.firstFrame = performance.now();
      var loading = document.getElementById('loading');
      if (loading) loading.remove();
    }
    page.framesDrawn = (page.framesDrawn || 0) + 1;
    page.lastDrawMs = milliseconds;
  },

  bw_now: function () {
    return performance.now();
  },

  bw_fail: function (message) {
    var text = UTF8ToString(message);
    console.error(text);
    var message = document.getElementById('message');
    if (message) message.textContent = text;
    BW.page().error = text;
  }
};

autoAddDeps(LibraryBrainWheel, '$BW');
mergeInto(LibraryManager.library, LibraryBrainWheel);
