#pragma once
// The application host framework (namespace Modules::Zellum): a toolkit beside the game, which the game never
// starts. It depends on runtime/, engine/ and platform/ only, never on the service framework.
//
// Modules:
//   ioc/        the host's own service container (Ioc.h), event hub (EventAggregator.h), scene-object
//               registrations and ServiceEntity::Validate: configurations of the core in runtime/ioc/;
//   interop/    native callback wrappers: pinvoke/ for native code called directly, over the process-wide handle
//               table, and androidjni/ for the Java callback interfaces, over the Java bridge (platform/java/);
//   io/         byte streams, and in base64/ the streaming Base64 codec;
//   pool/       the obsolete object pool (no namespace);
//   apphost/    the host core: builder, plug-in layers, the host with its run and lifecycle processing, the active
//               host (AppHost), the host's scene component; lifecycle/ the ordered lifecycle dispatcher;
//   storage/    (Modules::Zellum::Storage) data models and their file and key-value sources with temporary and
//               backup copies, the source hub and factory, the storages, the storage service and its plug-in;
//   serialization/ (Modules::Zellum::Serialization) the JSON text and BSON serializers over engine/json, with the
//               colour converter;
//   pipeline/   (Modules::Zellum::Pipeline) task pipelines with their skip rules, the executor and the builder;
//   assertions/ (Modules::Zellum::Assertions) the framework's assertions;
//   CompositeDisposable.h   disposables released together;
//   ConfigurationQueue.h    configuration steps applied in order, each after the task before it;
//   Settled.h   awaiting a task without rethrowing its error, for coroutines that go on after a failure.
//
// Threads: the container and the event hub may be used from any thread (their own locks); native callbacks run on
// the thread that delivers them; the object pool runs on the main thread; everything else belongs to one thread at
// a time and takes no lock, and its asynchronous steps resume on the main thread.
//
// Errors: programming errors are raised as Runtime errors with fixed English texts (runtime/Errors.h); nothing
// thrown crosses back into native or Java code (interop/).

#include "host/CompositeDisposable.h"
#include "host/ConfigurationQueue.h"
