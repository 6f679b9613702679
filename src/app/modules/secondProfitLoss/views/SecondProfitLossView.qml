import Kovanta

PlaceholderPage {
    title: "Profit/Loss"
}
