// The drawing layer's exception: a code for the program, and a description for the user.
#pragma once

#include <QString>

#include <exception>

enum OdResult {
    eOk,
    eMakeMeProxy,
    eNotApplicable,
    eInvalidInput,
    eInvalidIndex,
    eDegenerateGeometry,
    eCannotScaleNonUniformly,
    eCannotExplodeEntity,
    eKeyNotFound,
    eDuplicateKey,
    eInvalidSymbolTableName,
    eNullObjectId,
    eNoDatabase,
    eAlreadyInDb,
    eWasErased,
    eCannotBeErased,
    eNotOpenForWrite,
    eNotThatKindOfClass,
    eNotAllowedForThisProxy,
    eOnLockedLayer,
    eSelfReference,
    eNotInitializedYet,
    eExtendedError,
    eLoadFailed,
    eCantOpenFile,
    eFileWriteError,
    eEndOfFile,
    eUnsupportedFileFormat,
    eDamagedFile,
    eBadDxfSequence,
    eUserBreak,
};

class OdError : public std::exception {
public:
    /// `description` replaces the code's general text; give one wherever the cause is known.
    explicit OdError(OdResult code, const QString& description = {});

    OdResult code() const { return m_code; }
    QString description() const { return QString::fromUtf8(m_description); }
    const char* what() const noexcept override { return m_description.constData(); }

private:
    OdResult m_code;
    QByteArray m_description;
};

/// What the user is told of a failure: the drawing layer's own description, or a sentence that says what kind of
/// failure it was, never the bare name of an exception. The name itself goes to the log.
QString failureText(const std::exception& error);
