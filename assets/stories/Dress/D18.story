page backdrop=rooms/room11 speaker=Name_Kid term=Story_Dress_D18
  figure drovik18 sad x=-80 y=-180
  figure kid worried x=130 y=-175 scale=0.8 flip
