/*
 * Defines the shop's settings as one flat record and declares the function that reads it from JSON
 * text. The fields() table links each key to a member through a member pointer, so the table
 * itself holds no settings and the same one serves every instance. Numbers and flags carry
 * initialisers, which gives a record built in code a definite state before anything is read into
 * it.
 */
#pragma once

#include "app/dataModels/core/record.h"

namespace kovanta::records::businessInfo {

// The shop's own settings record, loaded once after sign-in and kept for the run.
struct BusinessInfo : Record<BusinessInfo>
{
    // Paired with "_id", the only key in this record that is spelt differently from its member.
    std::string id;
    std::string businessName;
    std::string countryCode;
    std::string businessTagline;
    std::string businessContact;
    std::string businessAdditionalContact;
    std::string businessWebsite;
    std::string businessEmail;
    std::string ownerName;
    std::string address;
    std::string city;
    std::string state;
    std::string country;
    // Text rather than a number, so a leading zero is kept: "012345" as an integer would come back
    // as 12345.
    std::string pinCode;
    std::string mapLocation;
    std::string twitterBusiness;
    std::string facebookBusiness;
    std::string instagramBusiness;
    std::string whatsappBusiness;
    std::string profileImage;
    std::string businessGst;
    std::string invoiceWishes;
    std::string termsConditions;
    // Starts at 0, so the value alone does not tell a setting that was never filled in from one
    // that is really 0.
    std::int64_t stockAge = 0;
    std::string regPrefix;
    std::string bankName;
    std::string bankBranchName;
    std::string bankType;
    std::string bankHolder;
    // Text for the same reason as pinCode: digits at the front that are zero must survive being
    // read and written back.
    std::string bankNumber;
    std::string bankIfsc;
    // This and the flags down to emailOnLogin start as false; a bool without an initialiser would
    // hold an indeterminate value in a record declared as a plain local variable.
    bool printLogo = false;
    bool printBankDetails = false;
    bool showPrintHeader = false;
    bool smsOnSubscription = false;
    bool smsOnBirthday = false;
    bool smsOnAnniversary = false;
    bool smsOnExpiring = false;
    bool smsOnExpired = false;
    bool emailOnRegister = false;
    bool emailOnLogin = false;
    // Service settings: carried for the server, never shown or logged.
    std::string mailUser;
    // Listed in fields() like the other members, so code that walks the table to show or log a
    // record has to leave this group out.
    std::string mailPass;
    std::string appId;
    std::string appAuthId;
    std::string smsSenderId;
    std::int64_t smsLimit = 0;
    // A 64-bit integer, so the member itself cannot hold a fraction.
    std::int64_t walletAmount = 0;
    std::int64_t status = 0;
    DateTime createdAt;
    DateTime updatedAt;

    // Keep one entry for each member. The compiler notices neither a member left out nor a
    // misspelt key, since the key is only a string; a renamed member, on the other hand, fails to
    // compile until its pointer is changed here. Each pointer also carries the member's type, so
    // changing a member from text to a number needs no edit in this table.
    static constexpr auto fields()
    {
        using B = BusinessInfo;
        // The tuple's type is deduced from its entries, so adding or reordering a line changes the
        // return type of fields() for code that includes this header.
        return std::tuple{field("_id", &B::id),
                          field("businessName", &B::businessName),
                          field("countryCode", &B::countryCode),
                          field("businessTagline", &B::businessTagline),
                          field("businessContact", &B::businessContact),
                          field("businessAdditionalContact", &B::businessAdditionalContact),
                          field("businessWebsite", &B::businessWebsite),
                          field("businessEmail", &B::businessEmail),
                          field("ownerName", &B::ownerName),
                          field("address", &B::address),
                          field("city", &B::city),
                          field("state", &B::state),
                          field("country", &B::country),
                          field("pinCode", &B::pinCode),
                          field("mapLocation", &B::mapLocation),
                          field("twitterBusiness", &B::twitterBusiness),
                          field("facebookBusiness", &B::facebookBusiness),
                          field("instagramBusiness", &B::instagramBusiness),
                          field("whatsappBusiness", &B::whatsappBusiness),
                          field("profileImage", &B::profileImage),
                          field("businessGst", &B::businessGst),
                          field("invoiceWishes", &B::invoiceWishes),
                          field("termsConditions", &B::termsConditions),
                          field("stockAge", &B::stockAge),
                          field("regPrefix", &B::regPrefix),
                          field("bankName", &B::bankName),
                          field("bankBranchName", &B::bankBranchName),
                          field("bankType", &B::bankType),
                          field("bankHolder", &B::bankHolder),
                          field("bankNumber", &B::bankNumber),
                          field("bankIfsc", &B::bankIfsc),
                          field("printLogo", &B::printLogo),
                          field("printBankDetails", &B::printBankDetails),
                          field("showPrintHeader", &B::showPrintHeader),
                          field("smsOnSubscription", &B::smsOnSubscription),
                          field("smsOnBirthday", &B::smsOnBirthday),
                          field("smsOnAnniversary", &B::smsOnAnniversary),
                          field("smsOnExpiring", &B::smsOnExpiring),
                          field("smsOnExpired", &B::smsOnExpired),
                          field("emailOnRegister", &B::emailOnRegister),
                          field("emailOnLogin", &B::emailOnLogin),
                          field("mailUser", &B::mailUser),
                          field("mailPass", &B::mailPass),
                          field("appId", &B::appId),
                          field("appAuthId", &B::appAuthId),
                          field("smsSenderId", &B::smsSenderId),
                          field("smsLimit", &B::smsLimit),
                          field("walletAmount", &B::walletAmount),
                          field("status", &B::status),
                          field("createdAt", &B::createdAt),
                          field("updatedAt", &B::updatedAt)};
    }
};

// One record: the "data" of the business look-up.
RecordResult<BusinessInfo> businessInfoFromJson(std::string_view text);

} // namespace kovanta::records::businessInfo

namespace kovanta::records {
using businessInfo::BusinessInfo;
using businessInfo::businessInfoFromJson;
} // namespace kovanta::records
