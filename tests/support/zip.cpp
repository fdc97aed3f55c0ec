/*
 * Packs files into a zip in a temporary folder and returns its bytes.
 */
#include "support/zip.h"

#include <zip.h>

#include "platform/files.h"
#include "platform/temporary_folder.h"

namespace nestwell {

std::string Zipped(const Resources::Archive& files) {
  const TemporaryFolder folder;
  const auto path = folder.Path() / "files.zip";
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE, nullptr);
  for (const auto& [name, bytes] : files) {
    const auto index =
        zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 1);
  }
  // The buffers were handed over uncopied and are read and compressed only here, so they must live
  // until now.
  zip_close(zip);
  return Files::Read(path).value_or("");
}

}  // namespace nestwell
