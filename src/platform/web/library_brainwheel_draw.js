// The browser's drawing, linked with --js-library after library_brainwheel.js (whose BW state it
// shares): WebGL drawing of the quads the C++ side batches, and art and text turned into textures.

var LibraryBrainWheelDraw = {
  bw_gl_open: function () {
    var canvas = BW.canvas = document.getElementById('game');
    // The page made the context while the game downloaded (page.js, with these attributes).
    var gl = BW.page().drawingContext ||
             canvas.getContext('webgl', {alpha: false, antialias: false, depth: false, stencil: false,
                                         premultipliedAlpha: true, preserveDrawingBuffer: false});
    if (!gl) return 0;
    BW.gl = gl;
    var program = gl.createProgram();
    gl.attachShader(program, BW.shader(gl, gl.VERTEX_SHADER,
      'attribute vec2 position; attribute vec2 uv; attribute vec4 colour;' +
      'uniform vec2 viewSize; varying vec2 vUv; varying vec4 vColour;' +
      'void main() { vUv = uv; vColour = vec4(colour.rgb * colour.a, colour.a);' +
      '  gl_Position = vec4(position.x / viewSize.x * 2.0 - 1.0, 1.0 - position.y / viewSize.y * 2.0, 0.0, 1.0); }'));
    gl.attachShader(program, BW.shader(gl, gl.FRAGMENT_SHADER,
      'precision mediump float; uniform sampler2D image; varying vec2 vUv; varying vec4 vColour;' +
      'void main() { gl_FragColor = texture2D(image, vUv) * vColour; }'));
    gl.bindAttribLocation(program, 0, 'position');
    gl.bindAttribLocation(program, 1, 'uv');
    gl.bindAttribLocation(program, 2, 'colour');
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
    gl.useProgram(program);
    BW.viewSize = gl.getUniformLocation(program, 'viewSize');
    gl.uniform1i(gl.getUniformLocation(program, 'image'), 0);
    BW.buffer = gl.createBuffer();
    gl.bindBuffer(gl.ARRAY_BUFFER, BW.buffer);
    // A vertex: x, y (canvas pixels), u, v, then r, g, b, a as bytes: 20 bytes.
    gl.enableVertexAttribArray(0);
    gl.enableVertexAttribArray(1);
    gl.enableVertexAttribArray(2);
    gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 20, 0);
    gl.vertexAttribPointer(1, 2, gl.FLOAT, false, 20, 8);
    gl.vertexAttribPointer(2, 4, gl.UNSIGNED_BYTE, true, 20, 16);
    BW.wideIndices = !!gl.getExtension('OES_element_index_uint');
    BW.indices = gl.createBuffer();
    gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, BW.indices);
    gl.enable(gl.BLEND);
    gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA); // textures and colours are premultiplied
    var white = new Uint8Array([255, 255, 255, 255]);
    var texture = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, texture);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, 1, 1, 0, gl.RGBA, gl.UNSIGNED_BYTE, white);
    BW.textures[0] = {texture: texture, state: BW.READY};
    canvas.addEventListener('webglcontextlost', function (event) { event.preventDefault(); }, false);
    canvas.addEventListener('webglcontextrestored', function () { location.reload(); }, false);
    return 1;
  },

  bw_max_texture_size: function () {
    return BW.gl ? BW.gl.getParameter(BW.gl.MAX_TEXTURE_SIZE) : 2048;
  },

  bw_draw: function (width, height, vertices, vertexBytes, runs, runCount, clipX, clipY, clipW, clipH) {
    var gl = BW.gl;
    if (!gl) return;
    // The canvas takes the frame's size as it is drawn: resized before, it would be handed to the page's
    // compositor blank (a copy of the whole buffer, where the browser composites without a GPU).
    if (BW.canvas.width !== width || BW.canvas.height !== height) {
      BW.canvas.width = width;
      BW.canvas.height = height;
    }
    gl.viewport(0, 0, width, height);
    gl.uniform2f(BW.viewSize, width, height);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    // Each run is clipped: to the frame (nothing else spills into the bars, though the world may reach
    // past it), or to the band above or below it, where what covers the frame runs on. GL's y counts
    // from the bottom.
    gl.enable(gl.SCISSOR_TEST);
    var clips = [[clipX, height - clipY - clipH, clipW, clipH], [0, height - clipY, width, clipY],
                 [0, 0, width, height - clipY - clipH]];
    var clip = -1;
    var quads = vertexBytes / 80;
    if (quads > BW.indexQuads) {
      var count = Math.max(quads, BW.indexQuads * 2, 256);
      var indices = BW.wideIndices ? new Uint32Array(count * 6) : new Uint16Array(count * 6);
      for (var q = 0; q < count; ++q) {
        indices.set([q * 4, q * 4 + 1, q * 4 + 2, q * 4, q * 4 + 2, q * 4 + 3], q * 6);
      }
      gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, indices, gl.STATIC_DRAW);
      BW.indexQuads = count;
    }
    gl.bufferData(gl.ARRAY_BUFFER, HEAPU8.subarray(vertices, vertices + vertexBytes), gl.STREAM_DRAW);
    // Runs of quads on one texture and clip: (texture id, first quad, quad count, clip).
    var type = BW.wideIndices ? gl.UNSIGNED_INT : gl.UNSIGNED_SHORT, size = BW.wideIndices ? 24 : 12;
    for (var r = 0; r < runCount; ++r) {
      var at = (runs >> 2) + r * 4;
      var entry = BW.textures[HEAP32[at]] || BW.textures[0];
      var first = HEAP32[at + 1], n = HEAP32[at + 2];
      if (!BW.wideIndices && first + n > 16383) break; // past what 16-bit indices reach
      if (HEAP32[at + 3] !== clip) {
        clip = HEAP32[at + 3];
        var rect = clips[clip] || clips[0];
        gl.scissor(rect[0], rect[1], Math.max(0, rect[2]), Math.max(0, rect[3]));
      }
      gl.bindTexture(gl.TEXTURE_2D, entry.texture);
      gl.drawElements(gl.TRIANGLES, n * 6, type, first * size);
    }
  },

  // An image file of the assets rasterised by the browser at width x height pixels, then a texture.
  bw_texture_load: function (path, width, height) {
    var file = UTF8ToString(path);
    var entry = {texture: null, state: BW.LOADING};
    var id = BW.slot(BW.textures, entry);
    var bytes;
    try {
      bytes = FS.readFile(file);
    } catch (error) {
      entry.state = BW.FAILED;
      return id;
    }
    var type = /\.svg$/i.test(file) ? 'image/svg+xml' : 'image/png';
    var url = URL.createObjectURL(new Blob([bytes], {type: type}));
    var image = new Image();
    image.onload = function () {
      URL.revokeObjectURL(url);
      if (BW.textures[id] !== entry) return; // freed meanwhile
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      canvas.getContext('2d').drawImage(image, 0, 0, width, height);
      entry.texture = BW.newTexture(canvas);
      entry.state = BW.READY;
      BW.page().artReady = performance.now(); // for the benchmarks: when the last art arrived
    };
    image.onerror = function () {
      URL.revokeObjectURL(url);
      entry.state = BW.FAILED;
    };
    image.src = url;
    return id;
  },

  bw_texture_state: function (id) {
    var entry = BW.textures[id];
    return entry ? entry.state : BW.FAILED;
  },

  bw_texture_free: function (id) {
    var entry = BW.textures[id];
    if (id > 0 && entry) {
      if (entry.texture) BW.gl.deleteTexture(entry.texture);
      BW.textures[id] = null;
    }
  },

  bw_text_measure: function (text, size, bold) {
    var context = BW.context2d();
    var value = UTF8ToString(text);
    BW.askFallback(value);
    context.font = BW.font(size, bold);
    return context.measureText(value).width;
  },

  bw_text_begin: function (width, height) {
    var canvas = BW.context2d().canvas;
    canvas.width = width; // also clears it
    canvas.height = height;
  },

  // One run of a text block in white; with an outline, the glyphs stroked past their edges as well
  // (the rim's silhouette, drawn in the rim's colour under the fill).
  bw_text_run: function (text, x, baseline, size, bold, outline) {
    var context = BW.context2d();
    var value = UTF8ToString(text);
    context.font = BW.font(size, bold);
    context.textBaseline = 'alphabetic';
    context.fillStyle = context.strokeStyle = '#fff';
    if (outline > 0) {
      context.lineJoin = 'round';
      context.lineWidth = outline * 2; // half of the stroke lies inside the glyph
      context.strokeText(value, x, baseline);
    }
    context.fillText(value, x, baseline);
  },

  bw_text_end: function () {
    return BW.slot(BW.textures, {texture: BW.newTexture(BW.context2d().canvas), state: BW.READY});
  },

  bw_fonts_generation: function () {
    return BW.fontsGeneration;
  },
};

autoAddDeps(LibraryBrainWheelDraw, '$BW');
mergeInto(LibraryManager.library, LibraryBrainWheelDraw);
