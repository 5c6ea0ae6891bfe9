import JuboLark

FormField {
    objectName: "birthday"
    label: "Date de naissance"
    icon: "cake"
    placeholder: "AAAA-MM-JJ"
}
