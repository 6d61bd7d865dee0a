page backdrop=rooms/room13 speaker=Premium17 term=Story_AlbaHappy_AH17
  figure premium17 smug x=-80 y=-180
  prop story/props/rabbit x=125 y=-185 scale=2.3
