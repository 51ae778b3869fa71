/*
 * Reads JSON into memory, writes memory as JSON and copies values, guided by TypeInfo tables and
 * knowing none of the C++ types. Each of the three walks switches on the kind of the type, leaves
 * plain values to the table's functions and calls itself for fields, elements and held values.
 * References end a walk: reading asks the caller's resolver, writing yields null and copying asks
 * `repoint`.
 */
#include "engine/reflect/serializer.h"

#include <fmt/core.h>

namespace Engine {
namespace {

using Kind = TypeInfo::Kind;

// Ref<T> adds no data to ObjectRef, so one cast serves references to every target type.
ObjectRef& AsRef(void* value) { return *static_cast<ObjectRef*>(value); }

class Reader {
public:
    explicit Reader(const ReadOptions& options) : options(options) {}

    // Nested calls leave `handledKey` empty, so only the outermost record skips that key.
    void Read(const TypeInfo& type, void* value, const Json& json, std::string_view handledKey = {}) const {
        switch (type.kind) {
            case Kind::Value: return type.read(value, json);
            case Kind::Record: return ReadRecord(type, value, json, handledKey);
            case Kind::List: return ReadList(type, value, json.AsArray());
            case Kind::Table: return ReadTable(type, value, json.AsObject());
            case Kind::Optional: return ReadOptional(type, value, json);
            case Kind::Reference:
                // Without a resolver even a JSON null changes nothing; with one, null empties the
                // reference and the resolver is not asked.
                if (options.resolve) AsRef(value) = json.IsNull() ? ObjectRef() : options.resolve(type, json).GetRef();
        }
    }

private:
    void ReadRecord(const TypeInfo& type, void* record, const Json& json, std::string_view handledKey) const {
        for (const Json::Member& member : json.AsObject()) {
            if (!handledKey.empty() && member.key == handledKey) continue;
            const auto field = std::ranges::find_if(type.fields, [&](const FieldInfo& candidate) {
                // Without the test for empty, a key "" would match the first field that has no
                // former name.
                const bool formerly = !candidate.formerName.empty() && candidate.formerName == member.key;
                return !candidate.transient && (candidate.name == member.key || formerly);
            });
            // The current name wins over the former one: if `speed` was once `pace`, {"pace": 1,
            // "speed": 2} sets 2 in either order, and `pace` is passed over even when strict.
            if (field == type.fields.end()) {
                if (options.strict) throw JsonError(fmt::format("{} has no field \"{}\"", type.name, member.key));
            } else if (field->name == member.key || !json.Find(field->name)) {
                Within(member.key, [&] { Read(field->type(), field->address(record), member.value); });
            }
        }
        // Nested records have run their own hooks by now. A JsonError from a field skips this one
        // and leaves the fields read so far changed.
        if (type.afterDeserialize) type.afterDeserialize(record);
    }

    void ReadList(const TypeInfo& type, void* list, const Json::Array& items) const {
        // The elements are new, so whatever an item's JSON lacks has its default and not the value
        // of an old element.
        type.refill(list, items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            Within(i, [&] { Read(type.element(), type.at(list, i), items[i]); });
        }
    }

    void ReadTable(const TypeInfo& type, void* table, const Json::Members& members) const {
        type.refill(table, members.size());
        for (size_t i = 0; i < members.size(); ++i) {
            type.keyAt(table, i) = members[i].key;
            Within(members[i].key, [&] { Read(type.element(), type.at(table, i), members[i].value); });
        }
    }

    void ReadOptional(const TypeInfo& type, void* holder, const Json& json) const {
        if (json.IsNull()) return type.refill(holder, 0);
        // A value already held is read over in place: fields that the JSON lacks survive, and
        // other owners of a shared_ptr's object see the change.
        if (type.size(holder) == 0) type.refill(holder, 1);
        Read(type.element(), type.at(holder, 0), json);
    }

    const ReadOptions& options;
};

}  // namespace

void Deserialize(const TypeInfo& type, void* value, const Json& json, const ReadOptions& options) {
    Reader(options).Read(type, value, json, options.handledKey);
}

Json Serialize(const TypeInfo& type, void* value) {
    const auto element = [&](size_t index) { return Serialize(type.element(), type.at(value, index)); };
    Json::Members members;
    Json::Array items;
    switch (type.kind) {
        case Kind::Value: return type.write(value);
        case Kind::Record:
            // Comes before the loop so that the fields are written as the hook leaves them.
            if (type.beforeSerialize) type.beforeSerialize(value);
            for (const FieldInfo& field : type.fields) {
                if (field.transient) continue;
                members.push_back({std::string(field.name), Serialize(field.type(), field.address(value))});
            }
            return members;
        case Kind::List:
            for (size_t i = 0; i < type.size(value); ++i) items.push_back(element(i));
            return items;
        case Kind::Table:
            for (size_t i = 0; i < type.size(value); ++i) members.push_back({type.keyAt(value, i), element(i)});
            return members;
        // A held value that is itself written as null, such as a reference, is read back as an
        // empty holder.
        case Kind::Optional: return type.size(value) > 0 ? element(0) : Json();
        case Kind::Reference: break;
    }
    return {};
}

// The hooks run as if the value were written and read back: the first on the original, the second
// on the finished copy.
void CopyFields(const TypeInfo& type, void* to, void* from, const std::function<ObjectRef(ObjectRef)>& repoint) {
    switch (type.kind) {
        case Kind::Value: return type.assign(to, from);
        // Empty references are passed to `repoint` too, so it must accept them.
        case Kind::Reference: AsRef(to) = repoint(AsRef(from)); return;
        case Kind::Record:
            if (type.beforeSerialize) type.beforeSerialize(from);
            for (const FieldInfo& field : type.fields) {
                if (!field.transient) CopyFields(field.type(), field.address(to), field.address(from), repoint);
            }
            if (type.afterDeserialize) type.afterDeserialize(to);
            return;
        case Kind::List:
        case Kind::Table:
        case Kind::Optional:
            const size_t count = type.size(from);
            // Drops what `to` held before anything is copied, so `to` and `from` must be different
            // containers. A shared_ptr gets a new object here.
            type.refill(to, count);
            for (size_t i = 0; i < count; ++i) {
                if (type.keyAt) type.keyAt(to, i) = type.keyAt(from, i);
                CopyFields(type.element(), type.at(to, i), type.at(from, i), repoint);
            }
    }
}

}  // namespace Engine
