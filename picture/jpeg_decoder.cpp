#include "picture/jpeg_decoder.h"

#include <jerror.h>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/error.h"
#include "picture/picture_limits.h"

namespace mozaikan {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back into the JpegRows call that drove libjpeg, which then raises
// the program's error.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  int code = 0;
  bool tooManyScans = false;
  std::exception_ptr readFailed;  // the error of reading the file, if that was it
};

// The bytes of a file as they are read: its start, then the rest a piece at a
// time. At the end, as jpeg_mem_src does, an end-of-image marker with a
// warning, as often as the decoder asks.
struct StreamedSource {
  static constexpr size_t kPiece = 64 * 1024;
  jpeg_source_mgr base{};
  std::string_view start;
  bool startGiven = false;
  JpegRows::MoreBytes more;
  std::vector<JOCTET> piece;
};

const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

boolean FillFromFile(j_decompress_ptr cinfo) {
  auto* src = reinterpret_cast<StreamedSource*>(cinfo->src);
  if (!src->startGiven) {
    src->startGiven = true;
    if (!src->start.empty()) {
      src->base.next_input_byte = reinterpret_cast<const JOCTET*>(src->start.data());
      src->base.bytes_in_buffer = src->start.size();
      return TRUE;
    }
  }
  size_t got = 0;
  bool failed = false;
  try {
    got = src->more(reinterpret_cast<char*>(src->piece.data()), src->piece.size());
  } catch (...) {
    reinterpret_cast<ErrorManager*>(cinfo->err)->readFailed = std::current_exception();
    failed = true;
  }
  if (failed) ERREXIT(cinfo, JERR_FILE_READ);
  if (got == 0) {
    WARNMS(cinfo, JWRN_JPEG_EOF);
    src->base.next_input_byte = kEndOfImage;
    src->base.bytes_in_buffer = 2;
    return TRUE;
  }
  src->base.next_input_byte = src->piece.data();
  src->base.bytes_in_buffer = got;
  return TRUE;
}

void NothingToDo(j_decompress_ptr) {}

void SkipBytes(j_decompress_ptr cinfo, long count) {
  jpeg_source_mgr* src = cinfo->src;
  if (count <= 0) return;
  while (count > static_cast<long>(src->bytes_in_buffer)) {
    count -= static_cast<long>(src->bytes_in_buffer);
    src->fill_input_buffer(cinfo);
  }
  src->next_input_byte += count;
  src->bytes_in_buffer -= static_cast<size_t>(count);
}

[[noreturn]] void JumpBackToDecoder(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  err->code = err->base.msg_code;
  std::longjmp(err->jump, 1);
}

// Warnings and trace messages are not reported.
void IgnoreMessage(j_common_ptr, int) {}
void IgnoreOutput(j_common_ptr) {}

void LimitScans(j_common_ptr cinfo) {
  auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (d->input_scan_number > kMaxJpegScans) {
    reinterpret_cast<ErrorManager*>(cinfo->err)->tooManyScans = true;
    JumpBackToDecoder(cinfo);
  }
}

inline uint8_t Mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

[[noreturn]] void RaiseDecoderError(const ErrorManager& err) {
  if (err.readFailed) std::rethrow_exception(err.readFailed);
  if (err.tooManyScans)
    throw Error::FromUtf8("JPEG ファイルのスキャンが多すぎます（" + std::to_string(kMaxJpegScans) +
                          " まで）");
  throw JpegError(err.code);
}

}  // namespace

// Everything the decoding touches lives here, created before any jump point,
// so that a jump back leaves nothing in an unknown state and the destructor
// releases it all.
struct JpegRows::Session {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  jpeg_progress_mgr progress{};
  StreamedSource streamed;
  std::vector<JSAMPLE> row;   // the decoder's output, for grey and CMYK
  JSAMPROW target = nullptr;  // where the next scan line goes
  bool grey = false, cmyk = false, inverted = false;

  ~Session() { jpeg_destroy_decompress(&cinfo); }
};

// Each entry into libjpeg sets its own jump point: error_exit lands back in
// the function that called, which raises the program's error.
#define MOZAIKAN_JPEG_GUARD(session) \
  if (setjmp((session).err.jump)) RaiseDecoderError((session).err)

JpegRows::JpegRows(std::string_view data) : s_(std::make_unique<Session>()) {
  Create();
  Session& s = *s_;
  MOZAIKAN_JPEG_GUARD(s);
  jpeg_mem_src(&s.cinfo, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  Start();
}

JpegRows::JpegRows(std::string_view start, MoreBytes more) : s_(std::make_unique<Session>()) {
  Create();
  StreamedSource& src = s_->streamed;
  src.start = start;
  src.more = std::move(more);
  src.piece.resize(StreamedSource::kPiece);
  src.base.init_source = NothingToDo;
  src.base.fill_input_buffer = FillFromFile;
  src.base.skip_input_data = SkipBytes;
  src.base.resync_to_restart = jpeg_resync_to_restart;
  src.base.term_source = NothingToDo;
  s_->cinfo.src = &src.base;
  Start();
}

// The decoder with the program's error and progress handlers.
void JpegRows::Create() {
  Session& s = *s_;
  s.cinfo.err = jpeg_std_error(&s.err.base);
  s.err.base.error_exit = JumpBackToDecoder;
  s.err.base.emit_message = IgnoreMessage;
  s.err.base.output_message = IgnoreOutput;
  MOZAIKAN_JPEG_GUARD(s);
  jpeg_create_decompress(&s.cinfo);
  s.cinfo.mem->max_memory_to_use = kMaxJpegDecoderMemory;
  s.progress.progress_monitor = LimitScans;
  s.cinfo.progress = &s.progress;
}

// Reads the header, checks the size and starts decoding.
void JpegRows::Start() {
  Session& s = *s_;
  jpeg_decompress_struct& cinfo = s.cinfo;
  MOZAIKAN_JPEG_GUARD(s);
  jpeg_read_header(&cinfo, TRUE);
  CheckPictureSize(cinfo.image_width, cinfo.image_height);

  cinfo.dct_method = JDCT_ISLOW;
  cinfo.do_fancy_upsampling = TRUE;
  s.grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
  s.cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  if (s.grey) {
    cinfo.out_color_space = JCS_GRAYSCALE;
    cinfo.quantize_colors = TRUE;
    cinfo.desired_number_of_colors = 236;
    cinfo.dither_mode = JDITHER_FS;
  } else if (s.cmyk) {
    cinfo.out_color_space = JCS_CMYK;
  } else {
    cinfo.out_color_space = JCS_RGB;
  }
  jpeg_start_decompress(&cinfo);
  width_ = static_cast<int>(cinfo.output_width);
  height_ = static_cast<int>(cinfo.output_height);
  if (s.grey || s.cmyk) s.row.resize(static_cast<size_t>(width_) * cinfo.output_components);
  s.inverted = s.cmyk && cinfo.saw_Adobe_marker;
}

JpegRows::~JpegRows() = default;

// The library's jump back lands here, apart from the caller's locals, so that
// none of them lives across the setjmp.
bool JpegRows::ReadScanline() {
  Session& s = *s_;
  MOZAIKAN_JPEG_GUARD(s);
  JSAMPROW rows[1] = {s.target};
  return s.cinfo.output_scanline < s.cinfo.output_height &&
         jpeg_read_scanlines(&s.cinfo, rows, 1) == 1;
}

void JpegRows::ReadRow(uint8_t* out) {
  Session& s = *s_;
  jpeg_decompress_struct& cinfo = s.cinfo;
  s.target = s.grey || s.cmyk ? s.row.data() : out;
  if (!ReadScanline()) {
    std::fill(out, out + 3 * static_cast<size_t>(width_), 0);
    return;
  }
  const int w = width_;
  if (s.grey) {
    const JSAMPLE* palette = cinfo.colormap[0];
    for (int x = 0; x < w; ++x) {
      const uint8_t g = palette[s.row[static_cast<size_t>(x)]];
      out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = g;
    }
  } else if (s.cmyk) {
    const JSAMPLE* in = s.row.data();
    const bool inverted = s.inverted;
    for (int x = 0; x < w; ++x, in += 4) {
      // Inverted storage holds 1 - ink, which is what the product needs.
      const unsigned c = inverted ? in[0] : 255u - in[0];
      const unsigned m = inverted ? in[1] : 255u - in[1];
      const unsigned y = inverted ? in[2] : 255u - in[2];
      const unsigned k = inverted ? in[3] : 255u - in[3];
      out[3 * x] = Mul255(c, k);
      out[3 * x + 1] = Mul255(m, k);
      out[3 * x + 2] = Mul255(y, k);
    }
  }
}

const uint8_t* JpegRows::Row(int y) {
  for (auto& buffer : ring_)
    if (buffer.size() != 3 * static_cast<size_t>(width_))
      buffer.resize(3 * static_cast<size_t>(width_));
  while (next_ <= y) {
    ReadRow(ring_[next_ & 1].data());
    ++next_;
  }
  return ring_[y & 1].data();
}

void JpegRows::Finish() {
  Session& s = *s_;
  MOZAIKAN_JPEG_GUARD(s);
  if (s.cinfo.output_scanline >= s.cinfo.output_height) jpeg_finish_decompress(&s.cinfo);
}

}  // namespace mozaikan
