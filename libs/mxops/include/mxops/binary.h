// The .mxob form, in which a game ships a model: the ops of a document as bytes.
#pragma once

#include <mxops/document.h>
#include <optext/bytes.h>
#include <optext/result.h>

namespace mxops {

// Keeps the ops and their names, and drops comments and what is turned off. Builds the document
// first, and refuses one that has problems or that read_mxob would not take back.
optext::Result<optext::Bytes> write_mxob(const Document& document);

// The ops as canonical lines under "mxop 1". Safe on untrusted bytes: the first fault gives a
// message with its position.
optext::Result<Document> read_mxob(optext::ByteView bytes);

}  // namespace mxops
