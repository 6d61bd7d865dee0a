page backdrop=rooms/room10 term=Story_BG_BG10
  figure drovik1 happy x=125 y=-160 scale=0.7 flip
  figure passerby dizzy x=-105 y=-190
